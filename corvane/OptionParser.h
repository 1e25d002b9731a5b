#pragma once

#include <span>
#include <string>
#include <vector>

// One option of a command line read as GNU getopt_long reads it.
struct OptionSpec {
    char shortName;       // '\0' for none
    const char* longName;
    const char* argument; // the name of its value in the help, or nullptr for a flag
    const char* help;     // nullptr for an option that the help leaves out
};

// An option with its value, or an operand, in command-line order.
struct ParsedArgument {
    const OptionSpec* option; // nullptr for an operand
    std::string value;        // the option's value, or the operand
};

// Reads args as getopt_long does with permuted operands: short options
// alone, in clusters (-an) or with their value attached (-fdec) or next;
// long ones as --name=VALUE or --name VALUE, or as any prefix that names one
// shown option alone (an exact name always wins, and a hidden option is
// matched only whole); "--" ends the options and "-" is an operand. An empty
// value after = is a value. Throws std::invalid_argument with the message.
std::vector<ParsedArgument> parseArguments(const std::vector<std::string>& args, std::span<const OptionSpec> options);

// The shown options as GNU programs list them in their help:
// "  -f, --from=BASE   text", the texts in one column and wrapped.
std::string listOptions(std::span<const OptionSpec> options);

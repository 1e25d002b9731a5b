#pragma once

#include "Settings.h"

#include <string>
#include <vector>

// What the command line asks for: a conversion with its settings, the help
// text, the version, or nothing but a usage error with its message.
struct CommandLine {
    enum class Action { Convert, Help, Version, UsageError };

    Action action = Action::Convert;
    Settings settings;
    std::string message; // the help text, or the usage error
};

// The delimiters when --delimiters is not given: Settings' own, less the h
// for --from auto, where a trailing h makes a literal hexadecimal (1Fh).
std::string defaultDelimiters(bool fromPrefix);

// Reads the arguments that follow the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& args);

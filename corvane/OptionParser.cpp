/*
 * Turns argument strings into a list of options and operands, and lays out the help text from the
 * same option table. Parsing is a single pass in which an option may also consume the argument
 * after it, and a name or value that doesn't fit ends the pass with std::invalid_argument. Results
 * and lookups point into the caller's option table, so that table must outlive the parsed list.
 * The help is laid out in two passes: one finds the column where the texts start, the next writes
 * the lines.
 */
#include "OptionParser.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::size_t lineWidth = 79;
// An option whose synopsis needs a wider column than this doesn't widen it for the others; its
// text starts on a line of its own.
constexpr std::size_t widestTextColumn = 30;

// The parts one after the other. GCC 12 warns of an overlap in some chains
// of string operator+ that it inlines, so messages are joined this way.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string quotedLong(std::string_view name)
{
    return joined({ "'--", name, "'" });
}

// Prefix matches are only gathered during the loop and judged after it, so an exact name wins even
// when it stands behind longer names that start with it.
const OptionSpec& longOption(std::string_view name, std::span<const OptionSpec> options)
{
    // An argument such as "--=x" gives an empty name, which would otherwise count as a prefix of
    // every shown option.
    if (name.empty())
        throw std::invalid_argument(joined({ "unrecognised option ", quotedLong(name) }));
    std::vector<const OptionSpec*> matches;
    for (const OptionSpec& option : options) {
        if (name == option.longName)
            return option;
        if (option.help != nullptr && std::string_view(option.longName).starts_with(name))
            matches.push_back(&option);
    }
    if (matches.size() == 1)
        return *matches.front();
    if (matches.empty())
        throw std::invalid_argument(joined({ "unrecognised option ", quotedLong(name) }));
    std::string message = joined({ "option ", quotedLong(name), " is ambiguous; possibilities:" });
    for (const OptionSpec* match : matches)
        message += joined({ " ", quotedLong(match->longName) });
    throw std::invalid_argument(message);
}

const OptionSpec& shortOption(char name, std::span<const OptionSpec> options)
{
    for (const OptionSpec& option : options)
        if (option.shortName != '\0' && option.shortName == name)
            return option;
    throw std::invalid_argument(joined({ "unrecognised option '-", std::string_view(&name, 1), "'" }));
}

[[noreturn]] void missingValue(const std::string& written)
{
    throw std::invalid_argument(joined({ "the required argument for option '", written, "' is missing" }));
}

// The end of the word that starts text: at the first space outside double quotes.
std::size_t wordEnd(std::string_view text)
{
    // Quotes only toggle the state and stay in the word: for `"a b" c` the result is 5, the space
    // after the closing quote. An unclosed quote makes the rest one word.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ' ' && !quoted)
            return i;
    }
    return text.size();
}

// The words of text in lines of at most width characters, each line after
// the first indented by indent spaces. A quoted text is one word.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width)
{
    std::string out;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t end = wordEnd(text);
        const std::string_view word = text.substr(0, end);
        // Skips the space too, but the last word has none after it, and remove_prefix must not go
        // past the end.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The 1 is the space before the word. A word wider than the whole line isn't split; it
        // gets a line to itself.
        if (lineLength != 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            lineLength = 0;
        } else if (lineLength != 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
    }
    return out;
}

std::string synopsis(const OptionSpec& option)
{
    // The six spaces are as wide as "  -f, ", so long names line up with or without a short one.
    std::string text = option.shortName != '\0' ? std::string("  -") + option.shortName + ", " : "      ";
    text += "--";
    text += option.longName;
    if (option.argument != nullptr)
        text += std::string("=") + option.argument;
    return text;
}

} // namespace

std::vector<ParsedArgument> parseArguments(const std::vector<std::string>& args, std::span<const OptionSpec> options)
{
    std::vector<ParsedArgument> parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The "--" itself gives no entry, and what follows is an operand even if it starts with a
        // dash.
        if (arg == "--") {
            for (++i; i < args.size(); ++i)
                parsed.push_back({ nullptr, args[i] });
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.push_back({ nullptr, arg });
        } else if (arg[1] == '-') {
            const std::size_t equals = arg.find('=');
            // In "--from=10" equals is 6, so 4 characters from index 2 give "from". Without an
            // equals sign the count stays huge and substr cuts it at the end of arg.
            const std::string_view name = std::string_view(arg).substr(2, equals - 2);
            const OptionSpec& option = longOption(name, options);
            if (option.argument == nullptr) {
                if (equals != std::string::npos)
                    throw std::invalid_argument(
                        joined({ "option ", quotedLong(option.longName), " doesn't allow an argument" }));
                parsed.push_back({ &option, {} });
            } else if (equals != std::string::npos) {
                parsed.push_back({ &option, arg.substr(equals + 1) });
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even "--" or another option;
                // ++i keeps the loop from reading it again.
                parsed.push_back({ &option, args[++i] });
            } else {
                missingValue(joined({ "--", option.longName }));
            }
        } else {
            // Flags let the cluster go on, while an option with a value ends it: in "-an" both
            // letters may be flags, in "-fdec" the value of f is "dec".
            for (std::size_t k = 1; k < arg.size(); ++k) {
                const OptionSpec& option = shortOption(arg[k], options);
                if (option.argument == nullptr) {
                    parsed.push_back({ &option, {} });
                } else if (k + 1 < arg.size()) {
                    parsed.push_back({ &option, arg.substr(k + 1) });
                    break;
                } else if (i + 1 < args.size()) {
                    parsed.push_back({ &option, args[++i] });
                } else {
                    missingValue(joined({ "-", std::string_view(&option.shortName, 1) }));
                }
            }
        }
    }
    return parsed;
}

// The column is the widest synopsis that fits the limit plus two spaces: "  -f, --from=BASE" has
// 17 characters and asks for column 19, leaving 60 for the text.
std::string listOptions(std::span<const OptionSpec> options)
{
    std::size_t column = 0;
    for (const OptionSpec& option : options)
        if (option.help != nullptr && synopsis(option).size() + 2 <= widestTextColumn)
            column = std::max(column, synopsis(option).size() + 2);

    std::string out;
    for (const OptionSpec& option : options) {
        if (option.help == nullptr)
            continue;
        std::string line = synopsis(option);
        if (line.size() + 2 > column) {
            line += '\n';
            line.append(column, ' ');
        } else {
            line.append(column - line.size(), ' ');
        }
        // The column is at most 30, so the subtraction can't wrap below zero and at least 49
        // characters remain for the text.
        out += line + wrapped(option.help, column, lineWidth - column) + '\n';
    }
    return out;
}

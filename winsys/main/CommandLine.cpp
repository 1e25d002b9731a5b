/*
 * Reads the arguments in one pass from left to right and writes the help text, both from the table
 * kOptions, so an option added there is accepted and listed alike. The pass ends at the first file
 * argument, after "--", or at an error. An error returns the line as filled so far, so callers
 * must look at error before using the other fields.
 */
#include "CommandLine.h"

#include <string_view>

namespace winsys {

namespace {

// The name is stored without dashes. Line breaks inside the help text carry their own indent,
// which must match the column that usage pads to.
struct WindowSystemOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
};

// The options of Qt that a user of a desktop program needs. Qt's others,
// which load plugins from a folder or change the program's behaviour, are
// refused.
constexpr WindowSystemOption kOptions[] = {
    { "platform", "NAME", "the Qt platform to run on (xcb, wayland, offscreen...),\n"
                          "                     in place of QT_QPA_PLATFORM" },
    { "display", "DISPLAY", "the X display for the xcb platform, in place of DISPLAY" },
    { "style", "NAME", "the widget style, such as Fusion" },
};

// Needs an argument that begins with a dash, since at least one character is always removed. The
// match is exact, so "--style" finds the style entry but "-style=Fusion" finds nothing.
const WindowSystemOption* findOption(std::string_view argument)
{
    // Qt takes its options with one dash or two.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (const WindowSystemOption& option : kOptions)
        if (argument == option.name)
            return &option;
    return nullptr;
}

}

// For example, "-platform xcb a.txt -x" gives the Qt options "-platform" and "xcb", platform
// "xcb", and the arguments "a.txt" and "-x".
CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Has to come before the option lookup, which would refuse "--" as unknown. As the last
        // argument it leaves the list empty.
        if (argument == "--") {
            line.arguments.assign(argv + i + 1, argv + argc);
            break;
        }
        // The pass goes on after this, so a bad option later in the line still yields an error.
        if (argument == "--help") {
            line.help = true;
            continue;
        }
        if (argument == "--version") {
            line.version = true;
            continue;
        }
        // An empty argument and a lone "-" count as file arguments, not options.
        if (argument.size() < 2 || argument.front() != '-') {
            line.arguments.assign(argv + i, argv + argc);
            break;
        }
        const WindowSystemOption* option = findOption(argument);
        if (!option) {
            line.error = "unknown option '" + std::string(argument) + "'";
            return line;
        }
        // No value begins with a dash; Qt would read one as an option of its own.
        if (i + 1 == argc || argv[i + 1][0] == '\0' || argv[i + 1][0] == '-') {
            line.error = "option '" + std::string(argument) + "' needs a value";
            return line;
        }
        // Stepping i here keeps the value from being read as the next argument.
        const std::string value = argv[++i];
        line.windowSystemOptions.push_back("-" + std::string(option->name));
        line.windowSystemOptions.push_back(value);
        if (option->name == "platform")
            line.platform = value;
        else if (option->name == "display")
            line.display = value;
    }
    return line;
}

std::string usage(const std::string& program, const std::string& notes)
{
    std::string text = "Usage: " + program + " [OPTION]... [--] [FILE]\n"
                       "Opens the program's window, and in it FILE when one is given;\n"
                       "arguments after FILE are ignored.\n\n";
    for (const WindowSystemOption& option : kOptions) {
        std::string form = "  -" + std::string(option.name) + " " + std::string(option.value);
        // Brings the help text to column 21. A longer form would be cut off here; the longest now,
        // "  -display DISPLAY", takes 18.
        form.resize(21, ' ');
        text += form + std::string(option.help) + "\n";
    }
    text += "  --                 ends the options: the next argument is FILE, even when\n"
            "                     it begins with '-'\n"
            "  --help             prints this help and exits\n"
            "  --version          prints the version and exits\n\n"
            "An option may also be written with two dashes, as --platform NAME. Qt's\n"
            "other options are refused, as is any other argument before FILE that\n"
            "begins with '-'.\n";
    if (!notes.empty())
        text += "\n" + notes;
    return text;
}

}

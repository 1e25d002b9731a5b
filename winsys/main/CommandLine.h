#pragma once

// The command line of a program on the layer: the few window-system options
// that it hands on to Qt, then the program's own arguments, whose first names
// the file to open. Qt's parser sees only the options taken here, never the
// file's name, so a file may be named like one of Qt's options.

#include <string>
#include <vector>

namespace winsys {

struct CommandLine {
    // The options for Qt as "-name" and value, in their order.
    std::vector<std::string> windowSystemOptions;
    // The values of -platform and -display, or empty; the last given counts.
    std::string platform;
    std::string display;
    // The arguments from the first that is not an option, or from the one
    // after "--".
    std::vector<std::string> arguments;
    bool help = false;
    bool version = false;
    // Why the command line is refused, or empty.
    std::string error;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

// The text that --help prints for the program started as program, with the
// program's own notes at its end.
std::string usage(const std::string& program, const std::string& notes = {});

}

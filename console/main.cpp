// Corvane_cli: shows the conversion engine at work on one fixed line of
// hexadecimal literals, then waits for a key.

#include "PauseForKey.h"

#include <engine/RadixConverter.h>

#include <csignal>
#include <iostream>
#include <string>

int main()
{
    // Output that cannot be written changes nothing, not even for a pipe
    // whose reader has gone: the program still ends with status 0.
    std::signal(SIGPIPE, SIG_IGN);

    RadixConverter converter;
    const std::string input = "FA1E1FAC, FA1E1FAD";
    converter.parse(input, Hex, ",; :h");

    struct Section {
        RadixKind kind;
        const char* heading;
    };
    static constexpr Section sections[] = {
        { Dec, "Convert to DEC string:\n" },
        { Oct, "Convert to OCT string:\n" },
        { Hex, "Convert to HEX string:\n" },
        { Bin, "Convert to BIN string:\n" },
    };
    for (const Section& section : sections) {
        const std::string text = converter.format(section.kind, "; ");
        std::cout << section.heading << "[" << input << "] = [" << text << "]\n";
    }

    ValueList values;
    converter.copyValues(values);
    std::cout << "Convert to values:\n"
              << "[" << input << "] = [" << values.front() << ", " << values.back() << "]\n";

    // The lines must be on the console before the prompt appears.
    std::cout.flush();
    pauseForKey();
    return 0;
}

#pragma once

#include <corvane/ByteStreams.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Runs the program in-process on a text given as standard input, cut into
// the given pieces (the rest in one), and keeps what it writes.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
    std::size_t errWrites = 0; // writes that reached standard error
};

ProgramRun runCorvane(const std::vector<std::string>& args, std::string_view input = {},
                      const std::vector<std::size_t>& pieces = {});

// The same with standard streams set up as a terminal or failing.
struct StreamSetup {
    std::vector<std::size_t> pieces = {};
    bool errorIsTerminal = false;
    bool outputIsTerminal = false;
    int errorFails = 0; // the error number every write on standard error fails with, or 0
    // The error number that reads of standard input fail with once inputFailsAt bytes are read, or 0.
    int inputFails = 0;
    std::size_t inputFailsAt = 0;
    // The error number that writes on standard output fail with once outputRoom bytes are written, or 0.
    int outputFails = 0;
    std::size_t outputRoom = 0;
};

ProgramRun runCorvaneWith(const std::vector<std::string>& args, std::string_view input, const StreamSetup& setup);

// A file in a fresh temporary folder, removed with the folder at exit.
std::string writeTempFile(const std::string& name, std::string_view content);
std::string tempFolder();

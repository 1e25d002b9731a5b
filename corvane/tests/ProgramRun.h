#pragma once

#include "ByteStreams.h"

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
};

ProgramRun runCorvane(const std::vector<std::string>& args, std::string_view input = {},
                      const std::vector<std::size_t>& pieces = {});

// A file in a fresh temporary folder, removed with the folder at exit.
std::string writeTempFile(const std::string& name, std::string_view content);
std::string tempFolder();

#pragma once

#include "ByteStreams.h"

#include <string>
#include <vector>

// The program's standard streams. The input is standard input, read for no
// file or for "-"; whether standard error is a terminal decides on progress.
struct ProgramStreams {
    ByteSource& input;
    ByteSink& output;
    ByteSink& error;
    bool errorIsTerminal = false;
};

// Runs corvane with the arguments that follow its name and returns its exit status.
int runProgram(const std::vector<std::string>& args, ProgramStreams& streams);

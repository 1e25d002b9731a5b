#pragma once

#include <corvane/ByteStreams.h>

#include <string>
#include <vector>

// The program's standard streams. The input is standard input, read for no
// file or for "-". On a terminal, messages go out line by line, and progress
// shows there unless the output goes to a terminal too, whose partly written
// last line a redraw would erase.
struct ProgramStreams {
    ByteSource& input;
    ByteSink& output;
    ByteSink& error;
    bool errorIsTerminal = false;
    bool outputIsTerminal = false;
};

// Runs corvane with the arguments that follow its name and returns its exit status.
int runProgram(const std::vector<std::string>& args, ProgramStreams& streams);

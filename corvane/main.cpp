/*
 * Wraps the three standard descriptors in streams, asks whether the two outputs are terminals, and
 * passes on the arguments after argv[0].
 */
#include <corvane/ByteStreams.h>
#include <corvane/Program.h>

#include <string>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    FdSource input(STDIN_FILENO);
    FdSink output(STDOUT_FILENO);
    FdSink error(STDERR_FILENO);
    ProgramStreams streams { input, output, error, ::isatty(STDERR_FILENO) == 1, ::isatty(STDOUT_FILENO) == 1 };
    return runProgram(std::vector<std::string>(argv + 1, argv + argc), streams);
}

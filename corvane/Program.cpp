#include <corvane/Program.h>

#include "CommandLine.h"
#include "Conversion.h"
#include "Diagnostics.h"
#include "ErrorStream.h"
#include "InputSource.h"
#include "ParallelConversion.h"
#include "Progress.h"
#include "ThreadChoice.h"
#include "Version.h"

#include <memory>
#include <new>
#include <string_view>
#include <system_error>

namespace {

constexpr int exitFailed = 1;
constexpr int exitTrouble = 2;

// The threads, as many as can be had, or none when not even one worker can:
// the run then goes on one thread, with no input read yet.
std::unique_ptr<ParallelConversion> startThreads(const Settings& settings, const ProgramStreams& streams,
                                                 Diagnostics& diagnostics, Progress& progress)
{
    try {
        return std::make_unique<ParallelConversion>(settings, streams.input, streams.output, diagnostics, progress);
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) {
    }
    return nullptr;
}

// Converts the inputs one after the other on this thread. Returns whether any could not be read.
bool convertInTurn(const Settings& settings, const ProgramStreams& streams, Conversion& conversion,
                   Diagnostics& diagnostics)
{
    bool unreadable = false;
    const std::vector<Input> stdinOnly = { { Input::Kind::File, "-" } };
    for (const Input& input : settings.inputs.empty() ? stdinOnly : settings.inputs) {
        const std::string name = inputName(input);
        try {
            InputSource opened(input, streams.input);
            conversion.convert(opened.source(), name, opened.size());
        } catch (const ReadError& e) {
            unreadable = true;
            diagnostics.reportFile(name, e.code().message());
        }
        if (diagnostics.stopped())
            break;
    }
    return unreadable;
}

int convertAll(const Settings& settings, const ProgramStreams& streams, ByteSink& error)
{
    Progress progress(error, streams.errorIsTerminal && !streams.outputIsTerminal);
    Diagnostics diagnostics(settings.invalid, error, progress);
    bool unreadable = false;
    // Either conversion ends the same way: the progress line goes, the output is finished, the tokens are counted.
    const auto end = [&](auto& conversion) {
        progress.clear();
        conversion.finish();
        diagnostics.summarize(conversion.tokens());
    };
    const std::unique_ptr<ParallelConversion> threads =
        convertsOnThreads(settings, streams.input) ? startThreads(settings, streams, diagnostics, progress) : nullptr;
    if (threads) {
        unreadable = threads->run();
        end(*threads);
    } else {
        Conversion conversion(settings, streams.output, diagnostics, progress);
        unreadable = convertInTurn(settings, streams, conversion, diagnostics);
        end(conversion);
    }
    if (unreadable)
        return exitTrouble;
    return diagnostics.failed() ? exitFailed : 0;
}

int run(const std::vector<std::string>& args, const ProgramStreams& streams, ByteSink& error)
{
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
    case CommandLine::Action::Help: streams.output.write(commandLine.message); return 0;
    case CommandLine::Action::Version:
        streams.output.write("corvane (Corvane) " CORVANE_VERSION "\n"
                             "Copyright (C) " CORVANE_COPYRIGHT_YEAR " the Corvane developers.\n"
                             "License MIT: <https://opensource.org/licenses/MIT>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n");
        return 0;
    case CommandLine::Action::UsageError:
        error.write("corvane: " + commandLine.message + "\nTry 'corvane --help' for more information.\n");
        return exitTrouble;
    case CommandLine::Action::Convert: break;
    }
    // A terminal shows each value's line as soon as the line that holds it is
    // read, which one thread writing at each chunk's end gives.
    Settings settings = commandLine.settings;
    if (streams.outputIsTerminal) {
        settings.linesAtOnce = true;
        settings.jobs = 1;
    }
    return convertAll(settings, streams, error);
}

} // namespace

int runProgram(const std::vector<std::string>& args, ProgramStreams& streams)
{
    ErrorStream error(streams.error, streams.errorIsTerminal);
    // Stands when run() throws, so the handlers below need only write their message.
    int status = exitTrouble;
    try {
        status = run(args, streams, error);
    } catch (const WriteError& e) {
        error.write(std::string("corvane: write error: ") + e.code().message() + "\n");
    } catch (const std::bad_alloc&) {
        error.write("corvane: out of memory\n");
    }
    // Comes before failed() is asked, so that an error in writing out the last messages still
    // counts.
    error.flush();
    // Messages that could not be written leave the run in trouble, though its output is whole.
    return error.failed() ? exitTrouble : status;
}

#include "Program.h"

#include "CommandLine.h"
#include "Conversion.h"
#include "Diagnostics.h"
#include "ErrorStream.h"
#include "Progress.h"
#include "Version.h"

#include <cerrno>
#include <cstdint>
#include <new>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int exitFailed = 1;
constexpr int exitTrouble = 2;

// An input file, open for reading, closed when it goes.
class InputFile {
public:
    explicit InputFile(const std::string& name) : m_fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC)) { }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int fd() const { return m_fd; }

    std::optional<std::uint64_t> size() const
    {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
            return std::nullopt;
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        return static_cast<std::uint64_t>(info.st_size);
    }

private:
    int m_fd;
};

int convertAll(const Settings& settings, const ProgramStreams& streams, ByteSink& error)
{
    Progress progress(error, streams.errorIsTerminal && !streams.outputIsTerminal);
    Diagnostics diagnostics(settings.invalid, error, progress);
    Conversion conversion(settings, streams.output, diagnostics, progress);
    bool unreadable = false;

    const std::vector<Input> stdinOnly = { { Input::Kind::File, "-" } };
    for (const Input& input : settings.inputs.empty() ? stdinOnly : settings.inputs) {
        const bool isText = input.kind == Input::Kind::Text;
        const std::string& file = input.content;
        const std::string name = isText ? "<arg>" : file == "-" ? "<stdin>" : file;
        try {
            if (isText) {
                TextSource source(input.content);
                conversion.convert(source, name, input.content.size());
            } else if (file == "-") {
                conversion.convert(streams.input, name, std::nullopt);
            } else {
                const InputFile opened(file);
                if (opened.fd() < 0)
                    throw ReadError(errno);
                FdSource source(opened.fd());
                conversion.convert(source, name, opened.size());
            }
        } catch (const ReadError& e) {
            unreadable = true;
            diagnostics.reportFile(name, e.code().message());
        }
        if (diagnostics.stopped())
            break;
    }
    progress.clear();
    conversion.finish();
    diagnostics.summarize(conversion.tokens());
    if (unreadable)
        return exitTrouble;
    return diagnostics.failed() ? exitFailed : 0;
}

int run(const std::vector<std::string>& args, const ProgramStreams& streams, ByteSink& error)
{
    const CommandLine commandLine = parseCommandLine(args);
    switch (commandLine.action) {
    case CommandLine::Action::Help: streams.output.write(commandLine.message); return 0;
    case CommandLine::Action::Version: streams.output.write("corvane (Corvane) " CORVANE_VERSION "\n"); return 0;
    case CommandLine::Action::UsageError:
        error.write("corvane: " + commandLine.message + "\nTry 'corvane --help' for more information.\n");
        return exitTrouble;
    case CommandLine::Action::Convert: break;
    }
    return convertAll(commandLine.settings, streams, error);
}

} // namespace

int runProgram(const std::vector<std::string>& args, ProgramStreams& streams)
{
    ErrorStream error(streams.error, streams.errorIsTerminal);
    int status = exitTrouble;
    try {
        status = run(args, streams, error);
    } catch (const WriteError& e) {
        error.write(std::string("corvane: write error: ") + e.code().message() + "\n");
    } catch (const std::bad_alloc&) {
        error.write("corvane: out of memory\n");
    }
    error.flush();
    // Messages that could not be written leave the run in trouble, though its output is whole.
    return error.failed() ? exitTrouble : status;
}

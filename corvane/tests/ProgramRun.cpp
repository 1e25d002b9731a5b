/*
 * Runs the program inside the test process on in-memory streams and gathers its output, error text
 * and status in a ProgramRun. The source hands out the input in chosen pieces and the sinks append
 * to the result's strings, and each can be made to fail with a given errno value. Files for tests
 * go into one temporary folder, made on first use and removed at exit.
 */
#include "ProgramRun.h"

#include <corvane/Program.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

class PieceSource : public ByteSource {
public:
    PieceSource(std::string_view text, std::vector<std::size_t> pieces, int fails, std::size_t failsAt)
        : m_text(text), m_pieces(std::move(pieces)), m_fails(fails), m_failsAt(failsAt)
    {
        // A failing source keeps only the bytes before the failure, so running dry then means the
        // error and not the end of the input.
        if (m_fails != 0)
            m_text = m_text.substr(0, m_failsAt);
    }

    std::size_t read(char* data, std::size_t size) override
    {
        if (m_fails != 0 && m_text.empty())
            throw ReadError(m_fails);
        std::size_t n = std::min(size, m_text.size());
        // Each read uses up one piece; after the last, only the caller's size limits a read.
        if (m_next < m_pieces.size())
            n = std::min(n, m_pieces[m_next++]);
        std::memcpy(data, m_text.data(), n);
        m_text.remove_prefix(n);
        // A piece of 0 bytes would end the text early, so it stands for no cut.
        return n == 0 && !m_text.empty() ? read(data, size) : n;
    }

private:
    std::string_view m_text;
    std::vector<std::size_t> m_pieces;
    std::size_t m_next = 0;
    int m_fails;
    std::size_t m_failsAt;
};

class StringSink : public ByteSink {
public:
    StringSink(std::string& text, std::size_t& writes, int fails, std::size_t room = 0)
        : m_text(text), m_writes(writes), m_fails(fails), m_room(room) { }

    void write(std::string_view bytes) override
    {
        // The part that fits is still written before the throw: with room for 1000 bytes and 998
        // held, a write of 3 adds 2. The text thus never outgrows the room, which keeps the
        // subtraction from wrapping, and the failed write is not counted.
        if (m_fails != 0 && m_text.size() + bytes.size() > m_room) {
            m_text += bytes.substr(0, m_room - m_text.size());
            throw WriteError(m_fails);
        }
        ++m_writes;
        m_text += bytes;
    }

private:
    std::string& m_text;
    std::size_t& m_writes;
    int m_fails;
    std::size_t m_room;
};

} // namespace

ProgramRun runCorvane(const std::vector<std::string>& args, std::string_view input,
                      const std::vector<std::size_t>& pieces)
{
    return runCorvaneWith(args, input, { .pieces = pieces });
}

ProgramRun runCorvaneWith(const std::vector<std::string>& args, std::string_view input, const StreamSetup& setup)
{
    ProgramRun run;
    PieceSource source(input, setup.pieces, setup.inputFails, setup.inputFailsAt);
    std::size_t outWrites = 0;
    StringSink out(run.out, outWrites, setup.outputFails, setup.outputRoom);
    // No room is given, so a failing error stream refuses its first byte.
    StringSink err(run.err, run.errWrites, setup.errorFails);
    ProgramStreams streams { source, out, err, setup.errorIsTerminal, setup.outputIsTerminal };
    run.status = runProgram(args, streams);
    return run;
}

std::string tempFolder()
{
    // Never destroyed, so that it outlives the removal at exit.
    static const std::string* const folder = [] {
        // mkdtemp replaces the X's in place, so pattern then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        std::atexit([] { std::filesystem::remove_all(*folder); });
        return new std::string(pattern);
    }();
    return *folder;
}

std::string writeTempFile(const std::string& name, std::string_view content)
{
    const std::string path = tempFolder() + "/" + name;
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned. An earlier file of the same name is replaced.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

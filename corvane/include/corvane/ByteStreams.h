#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Where the program's bytes come from and go to. A failed read throws
// ReadError and a failed write WriteError, with the system's error code.
class ReadError : public std::system_error {
public:
    explicit ReadError(int code) : std::system_error(code, std::generic_category(), "read") { }
};

class WriteError : public std::system_error {
public:
    explicit WriteError(int code) : std::system_error(code, std::generic_category(), "write") { }
};

class StopSignal;

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to size bytes into data; 0 only at the end.
    virtual std::size_t read(char* data, std::size_t size) = 0;

    // Whether a read may wait for as long as another program likes, as on a
    // pipe or a terminal, rather than for a disk at most.
    virtual bool mayWait() const { return false; }

    // The bytes the source holds in all, where that is known, as for a disk file.
    virtual std::optional<std::uint64_t> knownSize() const { return std::nullopt; }

    // Reads as read does, but a read that waits gives up once stop is
    // raised, returning nothing. A source that never waits just reads.
    virtual std::optional<std::size_t> readUnlessStopped(char* data, std::size_t size, const StopSignal& stop)
    {
        static_cast<void>(stop);
        return read(data, size);
    }
};

class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(std::string_view bytes) = 0;
    // Writes out whatever the sink holds back; most hold nothing back.
    virtual void flush() { }
};

// A text in memory, not owned, handed out as it is asked for.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : m_rest(text) { }
    std::size_t read(char* data, std::size_t size) override;

private:
    std::string_view m_rest;
};

// An open file descriptor, not owned. A descriptor that may wait is read
// once poll() says it has input, so that a descriptor in non-blocking mode
// waits for input instead of failing, and a wait can be stopped.
class FdSource : public ByteSource {
public:
    explicit FdSource(int fd);
    std::size_t read(char* data, std::size_t size) override;
    bool mayWait() const override { return m_mayWait; }
    std::optional<std::uint64_t> knownSize() const override;
    std::optional<std::size_t> readUnlessStopped(char* data, std::size_t size, const StopSignal& stop) override;

private:
    std::optional<std::size_t> readOrStop(char* data, std::size_t size, int stopFd);

    int m_fd;
    bool m_mayWait;
};

// Appends what is written to a string, not owned, which may change between writes.
class AppendingSink : public ByteSink {
public:
    void write(std::string_view bytes) override { target->append(bytes); }

    std::string* target = nullptr;
};

// An open file descriptor, not owned. Each write goes out at once; on a
// descriptor in non-blocking mode it waits until the reader makes room.
class FdSink : public ByteSink {
public:
    explicit FdSink(int fd) : m_fd(fd) { }
    void write(std::string_view bytes) override;

private:
    int m_fd;
};

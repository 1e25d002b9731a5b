#pragma once

#include <corvane/ByteStreams.h>

#include <array>
#include <cstddef>
#include <string_view>

// Standard error as the program writes it. Messages are held back and written
// in large blocks, or at each line end when standard error is a terminal, so
// that they show as they come there. A failed write does not stop the
// program: it is remembered, and what follows is dropped.
class ErrorStream : public ByteSink {
public:
    static constexpr std::size_t bufferSize = 64 * 1024;

    ErrorStream(ByteSink& target, bool isTerminal) : m_target(target), m_isTerminal(isTerminal) { }
    ErrorStream(const ErrorStream&) = delete;
    ErrorStream& operator=(const ErrorStream&) = delete;

    void write(std::string_view bytes) override;
    void flush() override;

    bool failed() const { return m_failed; }

private:
    void pass(std::string_view bytes);

    ByteSink& m_target;
    bool m_isTerminal;
    bool m_failed = false;
    std::size_t m_held = 0;
    // Held in the object, so that a message on running out of memory needs none.
    std::array<char, bufferSize> m_buffer;
};

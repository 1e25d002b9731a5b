#pragma once

#include <corvane/ByteStreams.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A one-line progress display on a terminal: the file's name, escaped, and
// how much of it is done, redrawn in place a few times a second. It shows only for a large
// input: a file of at least largeInput bytes, or one of unknown size once that
// much has come. Anything else written to the terminal calls clear() first.
class Progress {
public:
    static constexpr std::uint64_t largeInput = 64ull << 20;

    Progress(ByteSink& terminal, bool enabled) : m_terminal(terminal), m_enabled(enabled) { }

    void startFile(std::string_view name, std::optional<std::uint64_t> size);
    void advance(std::uint64_t done);
    void clear();

private:
    void draw(std::uint64_t done);

    ByteSink& m_terminal;
    bool m_enabled;
    bool m_shown = false;
    std::string m_name;
    std::optional<std::uint64_t> m_size;
    std::chrono::steady_clock::time_point m_lastDraw;
};

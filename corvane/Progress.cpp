/*
 * Draws and erases the progress line: startFile() sets the name and size, advance() decides
 * whether a redraw is due, and m_shown tells clear() whether there is a line to erase.
 */
#include "Progress.h"

#include "Escapes.h"

#include <algorithm>

namespace {

constexpr auto redrawEvery = std::chrono::milliseconds(250);

std::string mebibytes(std::uint64_t bytes)
{
    return std::to_string(bytes >> 20) + " MiB";
}

} // namespace

void Progress::startFile(std::string_view name, std::optional<std::uint64_t> size)
{
    clear();
    m_name.clear();
    escapes::appendEscaped(m_name, name);
    m_size = size;
    // Back to the clock's epoch, so that a new file needn't wait out the interval since the last
    // one's redraw.
    m_lastDraw = {};
}

void Progress::advance(std::uint64_t done)
{
    if (!m_enabled || std::max(done, m_size.value_or(0)) < largeInput)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastDraw < redrawEvery)
        return;
    m_lastDraw = now;
    draw(done);
}

void Progress::clear()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_terminal.write("\r\x1b[K");
    m_terminal.flush();
}

void Progress::draw(std::uint64_t done)
{
    std::string line = "\r\x1b[Kcorvane: " + m_name + ": ";
    // 50 MiB of 200 gives 25%; a file that grows while read stays at 100%, and size 0 never
    // divides.
    if (m_size && *m_size > 0)
        line += std::to_string(std::min<std::uint64_t>(100, done * 100 / *m_size)) + "% (" + mebibytes(done) + " of " +
                mebibytes(*m_size) + ")";
    else
        line += mebibytes(done);
    m_terminal.write(line);
    m_terminal.flush();
    m_shown = true;
}

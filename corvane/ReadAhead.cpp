#include "ReadAhead.h"

#include "InputSource.h"
#include "LineFeeds.h"

#include <algorithm>
#include <cstring>

ReadAhead::ReadAhead(const Settings& settings, ByteSource& standardInput, bool countLines, std::size_t partSize,
                     std::shared_ptr<PartRing> ring)
    : m_inputs(settings.inputs)
    , m_standardInput(standardInput)
    , m_delimiters(settings.delimiters, NulInSet::IsADelimiter)
    , m_countLines(countLines)
    , m_partSize(partSize)
    , m_ring(std::move(ring))
{
    if (m_inputs.empty())
        m_inputs.push_back({ Input::Kind::File, "-" });
}

void ReadAhead::run()
{
    std::size_t input = 0;
    try {
        for (; input < m_inputs.size(); ++input)
            if (!readInput(input))
                return;
    } catch (...) {
        // Too little memory for a buffer: the writer says so where it comes in order.
        if (!publishEnd(input, 0, std::current_exception()))
            return;
    }
    m_ring->close();
}

bool ReadAhead::readInput(std::size_t input)
{
    std::unique_ptr<InputSource> opened;
    try {
        opened = std::make_unique<InputSource>(m_inputs[input], m_standardInput);
    } catch (const ReadError& e) {
        return publishEnd(input, e.code().value(), nullptr);
    }
    Part* const begin = m_ring->acquire();
    if (begin == nullptr)
        return false;
    begin->kind = Part::Kind::Begin;
    begin->input = input;
    begin->size = opened->size();
    m_ring->publish(false);
    return readParts(input, opened->source());
}

bool ReadAhead::readParts(std::size_t input, ByteSource& source)
{
    m_lines = {};
    std::uint64_t offset = 0; // of the first byte not yet in a part
    std::string_view carried; // the unfinished token at the end of the last part's buffer
    bool inToken = false;     // the pieces before began a token that goes on here
    int error = 0;
    for (;;) {
        Part* const part = m_ring->acquire();
        if (part == nullptr)
            return false;
        const Filled filled = fill(source, *part, carried, error);
        if (filled.end && filled.size == 0)
            break;
        part->clearResults();
        part->input = input;
        const std::size_t cut = describe(*part, filled, offset, inToken);
        offset += cut;
        part->done = offset;
        carried = std::string_view(part->buffer.get() + cut, filled.size - cut);
        m_ring->publish(part->kind == Part::Kind::Text && !part->text.empty());
        if (filled.end)
            break;
    }
    return publishEnd(input, error, nullptr);
}

// Where the filled buffer ends as a part: after its last delimiter, or with
// the input; 0 when it has neither, and is a piece of a longer token.
std::size_t ReadAhead::cutOf(const Filled& filled, const char* data) const
{
    if (filled.end)
        return filled.size;
    std::size_t cut = filled.delimited ? filled.size : 0;
    while (cut > 0 && !m_delimiters.isDelimiter(data[cut - 1]))
        --cut;
    return cut;
}

// Makes the filled buffer a piece of a long token, or a text of whole tokens
// after the tail of the token that pieces before began, and counts its lines.
// Returns the bytes of the buffer the part takes; the rest is carried on.
std::size_t ReadAhead::describe(Part& part, const Filled& filled, std::uint64_t offset, bool& inToken)
{
    const char* const data = part.buffer.get();
    const std::size_t cut = cutOf(filled, data);
    part.tail = {};
    part.atEnd = false;
    if (cut == 0) {
        part.kind = Part::Kind::Piece;
        part.text = std::string_view(data, filled.size);
        part.start = startAt(offset);
        count(data, filled.size, offset);
        inToken = true;
        return filled.size;
    }
    std::size_t tailSize = 0;
    if (inToken) {
        while (tailSize < cut && !m_delimiters.isDelimiter(data[tailSize]))
            ++tailSize;
        count(data, tailSize, offset);
    }
    part.kind = Part::Kind::Text;
    part.tail = std::string_view(data, tailSize);
    part.text = std::string_view(data + tailSize, cut - tailSize);
    part.start = startAt(offset + tailSize);
    part.atEnd = filled.end;
    count(data + tailSize, cut - tailSize, offset + tailSize);
    inToken = false;
    return cut;
}

// Fills the part's buffer: the carried bytes, then what the source gives
// until a delimiter comes, the buffer is full or the input ends; a pipe may
// give a few bytes at a time.
ReadAhead::Filled ReadAhead::fill(ByteSource& source, Part& part, std::string_view carried, int& error)
{
    if (part.capacity < m_partSize) {
        part.buffer.reset();
        part.capacity = 0;
        part.buffer = std::make_unique_for_overwrite<char[]>(m_partSize);
        part.capacity = m_partSize;
    }
    // Only this thread writes to the buffers, so the last part's still holds the carried bytes.
    char* const data = part.buffer.get();
    if (!carried.empty())
        std::memcpy(data, carried.data(), carried.size());
    Filled filled { carried.size(), false, false };
    while (!filled.delimited && filled.size < part.capacity) {
        const std::size_t n = readInto(source, part, filled.size, error);
        if (n == 0) {
            filled.end = true;
            break;
        }
        const char* const fresh = data + filled.size;
        filled.size += n;
        filled.delimited = std::any_of(fresh, static_cast<const char*>(data + filled.size),
                                       [this](char c) { return m_delimiters.isDelimiter(c); });
    }
    return filled;
}

// Reads into the part's buffer from from on; 0 at the end, on a failed read,
// whose error it keeps, and once the run has stopped, after which the next
// part is not had.
std::size_t ReadAhead::readInto(ByteSource& source, Part& part, std::size_t from, int& error)
{
    try {
        return source.readUnlessStopped(part.buffer.get() + from, part.capacity - from, m_ring->stopSignal())
            .value_or(0);
    } catch (const ReadError& e) {
        error = e.code().value();
    }
    return 0;
}

void ReadAhead::count(const char* data, std::size_t size, std::uint64_t offset)
{
    if (!m_countLines || size == 0)
        return;
    const std::uint64_t feeds = countLineFeeds(data, size);
    if (feeds == 0)
        return;
    m_lines.line += feeds;
    const auto* last = static_cast<const char*>(memrchr(data, '\n', size));
    m_lines.lineStart = offset + static_cast<std::uint64_t>(last - data) + 1;
}

bool ReadAhead::publishEnd(std::size_t input, int readError, std::exception_ptr fault)
{
    Part* const part = m_ring->acquire();
    if (part == nullptr)
        return false;
    part->kind = Part::Kind::End;
    part->input = input;
    part->readError = readError;
    part->fault = std::move(fault);
    m_ring->publish(false);
    return true;
}

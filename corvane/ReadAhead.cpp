#include "ReadAhead.h"

#include "InputSource.h"
#include "LineFeeds.h"

#include <algorithm>
#include <cstring>

ReadAhead::ReadAhead(const Settings& settings, ByteSource& standardInput, bool countLines, std::size_t partSize,
                     std::shared_ptr<PartRing> ring)
    : m_inputs(settings.inputs)
    , m_standardInput(standardInput)
    , m_countLines(countLines)
    , m_partSize(partSize)
    , m_ring(std::move(ring))
{
    if (m_inputs.empty())
        m_inputs.push_back({ Input::Kind::File, "-" });
    // NUL is a delimiter like any other byte when the set holds it.
    for (const char c : settings.delimiters)
        m_delimiter[static_cast<unsigned char>(c)] = true;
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
        // Opening a named pipe waits for its writer.
        m_ring->setReaderWaits(true);
        opened = std::make_unique<InputSource>(m_inputs[input], m_standardInput);
        m_ring->setReaderWaits(false);
    } catch (const ReadError& e) {
        m_ring->setReaderWaits(false);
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
    std::uint64_t offset = 0;       // of the first byte not yet in a part
    std::string_view carried;       // the unfinished token at the end of the last part's buffer
    bool inToken = false;           // the pieces before began a token that goes on here
    int error = 0;
    for (;;) {
        Part* const part = m_ring->acquire();
        if (part == nullptr)
            return false;
        if (part->capacity < m_partSize) {
            part->buffer.reset();
            part->capacity = 0;
            part->buffer = std::make_unique_for_overwrite<char[]>(m_partSize);
            part->capacity = m_partSize;
        }
        char* const data = part->buffer.get();
        // The writer is not done with the last part, so its buffer still holds the token.
        if (!carried.empty())
            std::memcpy(data, carried.data(), carried.size());
        std::size_t size = carried.size();
        bool end = false;
        bool delimited = false;
        // Reads on until a delimiter comes or the buffer is full, as a pipe may give a few bytes at a time.
        while (!delimited && size < part->capacity) {
            const std::size_t n = readInto(source, *part, size, error);
            if (n == 0) {
                end = true;
                break;
            }
            const char* const fresh = data + size;
            size += n;
            delimited = std::any_of(fresh, static_cast<const char*>(data + size),
                                    [this](char c) { return m_delimiter[static_cast<unsigned char>(c)]; });
        }
        // The part ends after its last delimiter, or with the input; without either it is a piece.
        std::size_t cut = size;
        if (!end) {
            cut = delimited ? size : 0;
            while (cut > 0 && !m_delimiter[static_cast<unsigned char>(data[cut - 1])])
                --cut;
        }
        if (end && size == 0)
            break;
        part->input = input;
        part->tail = {};
        part->atEnd = false;
        part->out.clear();
        part->reports.clear();
        part->tokens = 0;
        part->reported = 0;
        part->stopped = false;
        part->stoppedByLast = false;
        if (cut == 0) {
            // No delimiter in a full buffer: a piece of a token longer than a part.
            part->kind = Part::Kind::Piece;
            part->text = std::string_view(data, size);
            part->start = startAt(offset);
            count(data, size, offset);
            inToken = true;
            cut = size;
        } else {
            std::size_t tailSize = 0;
            if (inToken) {
                while (tailSize < cut && !m_delimiter[static_cast<unsigned char>(data[tailSize])])
                    ++tailSize;
                count(data, tailSize, offset);
            }
            part->kind = Part::Kind::Text;
            part->tail = std::string_view(data, tailSize);
            part->text = std::string_view(data + tailSize, cut - tailSize);
            part->start = startAt(offset + tailSize);
            part->atEnd = end;
            count(data + tailSize, cut - tailSize, offset + tailSize);
            inToken = false;
        }
        offset += cut;
        part->done = offset;
        part->fault = nullptr;
        carried = std::string_view(data + cut, size - cut);
        m_ring->publish(part->kind == Part::Kind::Text && !part->text.empty());
        if (end)
            break;
    }
    return publishEnd(input, error, nullptr);
}

// Reads into the part's buffer from from on; 0 at the end, and on a failed read, whose error it keeps.
std::size_t ReadAhead::readInto(ByteSource& source, Part& part, std::size_t from, int& error)
{
    const bool mayWait = source.mayWait();
    if (mayWait)
        m_ring->setReaderWaits(true);
    std::size_t n = 0;
    try {
        n = source.read(part.buffer.get() + from, part.capacity - from);
    } catch (const ReadError& e) {
        error = e.code().value();
    }
    if (mayWait)
        m_ring->setReaderWaits(false);
    return n;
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

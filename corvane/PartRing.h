#pragma once

#include "Conversion.h"
#include "StopSignal.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One item of the inputs as they are read, in order: an input's start, a run
// of whole tokens for a worker to convert, a piece of a token too long for a
// part, or an input's end. A part's buffer and its output strings are had
// before the run starts and kept from use to use; the output and reports
// together never pass the ring's outputRoom, so a worker whose part gives
// more hands them to the writer in pieces (PartSink).
struct Part {
    enum class Kind {
        Begin, // an input was opened
        Text,  // whole tokens, after the tail of a token that pieces began
        Piece, // bytes of one long token, which goes on in the next part
        End,   // the input ended, or a read failed
    };

    Kind kind = Kind::End;
    std::size_t input = 0;
    std::optional<std::uint64_t> size; // Begin: the input's size, when known
    std::string_view tail;             // Text: the end of the token that the pieces before began
    std::string_view text;             // Text: the tokens; Piece: the token's bytes
    PartStart start;                   // of text
    std::uint64_t done = 0;            // bytes of the input read up to the end of text
    bool atEnd = false;                // Text: the input ends after text
    int readError = 0;                 // End: the error number of a failed open or read, or 0
    std::exception_ptr fault;          // Text: what the worker ran into; End: what the reader did

    // What a worker made of text, or of its rest after the pieces the writer took.
    std::string out;
    std::string reports;
    std::uint64_t tokens = 0;
    std::uint64_t reported = 0;
    std::uint64_t skipped = 0;
    bool stopped = false;      // a reported token stopped the run
    bool stoppedByLast = false; // the token that stopped it reached the end of text
    bool converted = false;    // false: no worker converted it, or one failed to
    bool pieceWaits = false;   // the worker waits for the writer to take out and reports
    bool piecesTaken = false;  // the writer took some, so the part cannot be converted again

    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;

    void clearResults()
    {
        fault = nullptr;
        out.clear();
        reports.clear();
        tokens = 0;
        reported = 0;
        skipped = 0;
        stopped = false;
        stoppedByLast = false;
        converted = false;
        pieceWaits = false;
        piecesTaken = false;
    }
};

// A fixed ring of parts passed from one reader through the workers to one
// writer: the reader fills them in order, the workers convert the texts in
// any order, and the writer takes them in order and frees them for the
// reader. Every wait ends when the run stops, a read that the reader waits
// in through the ring's stop signal among them. When the last worker leaves,
// the writer is handed the parts that were left to convert.
class PartRing {
public:
    explicit PartRing(std::size_t size) : m_parts(size), m_states(size, State::Free) { }

    // Before the threads start: gives each part a buffer of partSize bytes and
    // room for outputRoom bytes of output and of reports. Parts that memory
    // cannot be had for are dropped; throws std::bad_alloc if none is left.
    void prepare(std::size_t partSize, std::size_t outputRoom);
    std::size_t size() const { return m_parts.size(); }
    std::size_t outputRoom() const { return m_outputRoom; }

    // For the reader: the next part to fill, once the writer is done with
    // what it held before; nullptr when the run stopped.
    Part* acquire();

    // Hands the part from acquire on: to the workers when it needs converting, else to the writer.
    void publish(bool needsWork);

    // The reader has published its last part.
    void close();

    // For the reader: raised when the run stops, to end a read that waits.
    const StopSignal& stopSignal() const { return m_stopSignal; }

    // For a worker: a part to convert; nullptr when there will be none.
    Part* claim();
    void complete(Part& part);
    // Waits, the part's output and reports full, until the writer has taken
    // them. Returns false when the run stopped.
    bool handOver(Part& part);
    // Counts a worker that takes parts, and one that takes no more.
    void join();
    void leave();

    // For the writer: the next part in order once it is converted, has a
    // piece of output waiting or has no worker left to convert it; nullptr
    // after the last one or when the run stopped.
    Part* next();
    // Empties the output and reports of a part whose piece waits, and lets its worker go on.
    void takePiece(Part& part);
    void release();

    // Ends every wait from now on.
    void stop();

private:
    enum class State { Free, Queued, Working, Done };

    std::size_t slot(std::size_t sequence) const { return sequence % m_parts.size(); }

    std::vector<Part> m_parts;
    std::vector<State> m_states;
    std::mutex m_mutex;
    std::condition_variable m_readerWakes;
    std::condition_variable m_workersWake;
    std::condition_variable m_writerWakes;
    std::condition_variable m_piecesTaken;
    // Counts of parts, which number them in order.
    std::size_t m_published = 0;
    std::size_t m_claimed = 0; // the parts before it are taken by workers or need none
    std::size_t m_released = 0;
    std::size_t m_outputRoom = 0;
    std::size_t m_workers = 0;
    bool m_closed = false;
    bool m_stopped = false;
    StopSignal m_stopSignal;
};

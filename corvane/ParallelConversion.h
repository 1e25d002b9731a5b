#pragma once

#include "ByteStreams.h"
#include "Conversion.h"
#include "Diagnostics.h"
#include "PartRing.h"
#include "Progress.h"
#include "Settings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Converts the settings' inputs as Conversion does them one after the other,
// with the same output, reports and places, on several threads: one reads
// the inputs ahead into parts of whole tokens (ReadAhead), settings.jobs
// workers convert the parts, each into an output and reports of its own, and
// the calling thread writes them in the inputs' order, reports first as they
// would have come. A token too long for a part is carried on by the calling
// thread from piece to piece. After a report that stops the run, what the
// workers made of later parts is dropped.
class ParallelConversion {
public:
    ParallelConversion(const Settings& settings, ByteSource& standardInput, ByteSink& out, Diagnostics& diagnostics,
                       Progress& progress);
    ParallelConversion(const ParallelConversion&) = delete;
    ParallelConversion& operator=(const ParallelConversion&) = delete;
    // Stops the threads and waits for them, the reader in a read of a pipe or a terminal too.
    ~ParallelConversion();

    // Converts every input, reporting those that cannot be read. Returns
    // whether any could not be read. A failed write throws.
    bool run();

    // Writes the final line feed unless the settings leave it out, and a table's header if nothing came.
    void finish();

    std::uint64_t tokens() const { return m_tokens; }

    // The bytes of input in a part: enough to keep a worker busy for a while,
    // few enough that a part's output, however short its tokens, stays within
    // a few megabytes, as do all parts in the ring for a few workers.
    static std::size_t partSizeFor(const Settings& settings);

private:
    // The conversion that a worker, or the writer for a long token, runs, with its output in memory.
    struct PartConverter {
        explicit PartConverter(const Settings& settings);

        AppendingSink out;
        AppendingSink reports;
        Progress quiet;
        Diagnostics diagnostics;
        Conversion conversion;
    };

    void work();
    void convertPart(PartConverter& converter, Part& part);
    void startLongToken(const Part& piece);
    void finishLongToken(bool byDelimiter);
    void emit(std::string_view out, std::string_view reports, std::uint64_t tokens, std::uint64_t reported,
              bool stopped, bool stoppedByLast);
    void write(std::string_view text);

    const Settings& m_settings;
    ByteSink& m_out;
    Diagnostics& m_diagnostics;
    Progress& m_progress;
    std::vector<std::string> m_names;
    std::shared_ptr<PartRing> m_ring;
    std::thread m_reader;
    std::vector<std::thread> m_workers;

    // The writer's own.
    PartConverter m_long; // the token that pieces make
    std::string m_longOut;
    std::string m_longReports;
    bool m_inLongToken = false;
    std::string m_header;    // a table's, until it is written
    std::size_t m_leadSize;  // of the separator that starts every part's output
    bool m_wroteAny = false;
    std::uint64_t m_tokens = 0;
    bool m_stopped = false;
    bool m_stoppedByLast = false; // by the token at an input's end, which a failed read may follow
};

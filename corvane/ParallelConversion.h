#pragma once

#include <corvane/ByteStreams.h>
#include "Conversion.h"
#include "Diagnostics.h"
#include "PartRing.h"
#include "PartSink.h"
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
// the inputs ahead into parts of whole tokens (ReadAhead), up to maxWorkers
// workers convert the parts, each into an output and reports of its own, and
// the calling thread writes them in the inputs' order, reports first as they
// would have come. A token too long for a part is carried on by the calling
// thread from piece to piece, and so is a part whose worker ran out of
// memory. After a report that stops the run, what the workers made of later
// parts is dropped.
//
// Memory stays within ringBytes for the parts, input and output, and a
// converter's batches for each worker and for the calling thread.
class ParallelConversion {
public:
    static constexpr unsigned maxWorkers = 8;
    static constexpr std::size_t ringBytes = 32u << 20;

    // Starts the threads, as many workers as settings.jobs asks for, up to
    // maxWorkers, or as many as memory and the system give threads for.
    // Throws when not even one can start, before any input is read.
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
    // a few megabytes in most forms.
    static std::size_t partSizeFor(const Settings& settings);

private:
    // A conversion into the given sinks, with reports counted on their own.
    struct PartConverter {
        PartConverter(const Settings& settings, ByteSink& out, ByteSink& reports);

        Progress quiet;
        Diagnostics diagnostics;
        Conversion conversion;
    };

    // A worker's converter, writing into the part it converts.
    struct Worker {
        Worker(const Settings& settings, PartRing& ring);

        PartSink out;
        PartSink reports;
        PartConverter converter;
    };

    // The calling thread's own sinks: the output and the reports, written at once.
    struct OutputSink : ByteSink {
        explicit OutputSink(ParallelConversion& conversion) : owner(conversion) { }
        void write(std::string_view bytes) override { owner.write(bytes); }
        ParallelConversion& owner;
    };
    struct ReportSink : ByteSink {
        explicit ReportSink(Diagnostics& reports) : diagnostics(reports) { }
        void write(std::string_view bytes) override { diagnostics.addReports(bytes, 0, false); }
        Diagnostics& diagnostics;
    };

    void start(ByteSource& standardInput, unsigned workers);
    void work(std::unique_ptr<Worker>& worker);
    void convertPart(Worker& worker, Part& part);
    bool takeText(Part& part);
    void convertHere(const Part& part);
    void startLongToken(const Part& piece);
    void finishLongToken(bool byDelimiter);
    // The tokens a conversion took, and those of them reported or skipped.
    struct Counts {
        std::uint64_t tokens;
        std::uint64_t reported;
        std::uint64_t skipped;

        Counts operator-(const Counts& before) const
        {
            return { tokens - before.tokens, reported - before.reported, skipped - before.skipped };
        }
    };

    Counts ownCounts() const;
    void emit(const Counts& counts, bool stopped, bool stoppedByLast);
    void write(std::string_view text);

    const Settings& m_settings;
    ByteSink& m_out;
    Diagnostics& m_diagnostics;
    Progress& m_progress;
    std::vector<std::string> m_names;
    std::shared_ptr<PartRing> m_ring;
    std::vector<std::unique_ptr<Worker>> m_workerState;
    std::vector<std::thread> m_workers;
    std::thread m_reader;

    // The writer's own.
    OutputSink m_ownOut;
    ReportSink m_ownReports;
    PartConverter m_own; // for the token that pieces make, and parts no worker converted
    bool m_inLongToken = false;
    bool m_tailTaken = false; // of the part in front, whose pieces may have been written
    std::string m_header;     // a table's, until it is written
    std::size_t m_leadLeft;   // of the separator that starts the first output, still to drop
    bool m_wroteAny = false;
    std::uint64_t m_tokens = 0;
    bool m_stopped = false;
    bool m_stoppedByLast = false; // by the token at an input's end, which a failed read may follow
};

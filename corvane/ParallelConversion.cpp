#include "ParallelConversion.h"

#include "InputSource.h"
#include "ReadAhead.h"
#include "ValueForm.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace {

// The most bytes of output that a part's tokens give, about. Parts of a few
// hundred kilobytes keep the writer's work for each part out of the way.
constexpr std::size_t partOutputBytes = 2u << 20;
constexpr std::size_t minPartSize = 4u << 10;
constexpr std::size_t maxPartSize = 256u << 10;
// Parts in the ring for each worker: one converted, one waiting for the writer, one read ahead.
constexpr std::size_t partsPerWorker = 3;
// Of a comma-separated row beside its forms: the line and the column, each of
// up to 20 digits with its comma; the quotes around the file's name; a source
// of one byte, quoted, with the mark of a cut and its comma; and the longest
// status with its comma and line end, each at most.
constexpr std::size_t csvLineAndColumnBytes = 2 * 21;
constexpr std::size_t csvNameQuotes = 2;
constexpr std::size_t csvShortSourceBytes = 8;
constexpr std::size_t csvLongestStatusBytes = 41;
// A part's room for output, and for reports, when parts are as small as a
// test asks for: small enough that outputs go in pieces.
constexpr std::size_t roomPerGivenByte = 16;
constexpr std::size_t minOutputRoom = 64;

unsigned workersFor(const Settings& settings)
{
    return std::clamp(settings.jobs, 1u, ParallelConversion::maxWorkers);
}

// What is left of a part's share of the ring after its input, halved between output and reports.
std::size_t outputRoomFor(const Settings& settings, std::size_t partSize, std::size_t parts)
{
    const std::size_t share = ParallelConversion::ringBytes / parts;
    std::size_t room = share > partSize ? (share - partSize) / 2 : 0;
    if (settings.partSize != 0)
        room = std::min(room, roomPerGivenByte * partSize);
    return std::max(room, minOutputRoom);
}

} // namespace

std::size_t ParallelConversion::partSizeFor(const Settings& settings)
{
    if (settings.partSize != 0)
        return settings.partSize;
    // A token of one byte and its delimiter give the most output for their size.
    std::size_t perTwoBytes = 0;
    const auto formLength = [&](RadixKind kind, bool asSigned) {
        return ValueForm(kind, asSigned, settings.bits, settings.style).maxLength();
    };
    if (settings.layout == Layout::Joined) {
        perTwoBytes = formLength(settings.to, settings.twosComplement) + settings.separator.size();
    } else {
        // Each form with the gap or comma before it, quoted when a group separator needs it.
        const std::size_t quoted = settings.layout == Layout::Csv && settings.style.group != 0 ? 2 : 1;
        for (const RadixKind kind : { Dec, Hex, Oct, Bin })
            perTwoBytes += quoted * formLength(kind, false) + 4;
        if (settings.twosComplement)
            perTwoBytes += quoted * formLength(Dec, true) + 4;
        if (settings.layout == Layout::Csv) {
            // The file, quoted; the line and the column; the source, quoted and cut; the status.
            std::size_t name = std::string_view("<stdin>").size();
            for (const Input& input : settings.inputs)
                name = std::max(name, input.content.size());
            perTwoBytes += 2 * name + csvNameQuotes + csvLineAndColumnBytes + csvShortSourceBytes + csvLongestStatusBytes;
        }
    }
    return std::clamp(2 * partOutputBytes / perTwoBytes, minPartSize, maxPartSize);
}

ParallelConversion::PartConverter::PartConverter(const Settings& settings, ByteSink& out, ByteSink& reports)
    : quiet(reports, false)
    , diagnostics(settings.invalid, reports, quiet)
    , conversion(settings, out, diagnostics, quiet)
{
}

ParallelConversion::Worker::Worker(const Settings& settings, PartRing& ring)
    : out(ring, &Part::out)
    , reports(ring, &Part::reports)
    , converter(settings, out, reports)
{
}

ParallelConversion::ParallelConversion(const Settings& settings, ByteSource& standardInput, ByteSink& out,
                                       Diagnostics& diagnostics, Progress& progress)
    : m_settings(settings)
    , m_out(out)
    , m_diagnostics(diagnostics)
    , m_progress(progress)
    , m_ring(std::make_shared<PartRing>(partsPerWorker * workersFor(settings)))
    , m_ownOut(*this)
    , m_ownReports(diagnostics)
    , m_own(settings, m_ownOut, m_ownReports)
    , m_header(m_own.conversion.header())
    , m_leadLeft(settings.layout == Layout::Joined && !settings.keepText ? settings.separator.size() : 0)
{
    for (const Input& input : settings.inputs)
        m_names.push_back(inputName(input));
    if (m_names.empty())
        m_names.push_back("<stdin>");
    const std::size_t partSize = partSizeFor(settings);
    m_ring->prepare(partSize, outputRoomFor(settings, partSize, m_ring->size()));
    // As many converters as memory gives, then as many threads as the system gives.
    const unsigned workers = workersFor(settings);
    m_workerState.reserve(workers);
    m_workers.reserve(workers);
    try {
        while (m_workerState.size() < workers)
            m_workerState.push_back(std::make_unique<Worker>(settings, *m_ring));
    } catch (const std::bad_alloc&) {
        if (m_workerState.empty())
            throw;
    }
    const bool countLines = diagnostics.wantsTokens() || settings.layout == Layout::Csv;
    auto reader = std::make_shared<ReadAhead>(settings, standardInput, countLines, partSize, m_ring);
    for (std::unique_ptr<Worker>& worker : m_workerState) {
        m_ring->join();
        try {
            m_workers.emplace_back([this, &worker] { work(worker); });
        } catch (const std::system_error&) {
            m_ring->leave();
            break;
        }
    }
    m_workerState.resize(m_workers.size());
    try {
        if (m_workers.empty())
            throw std::bad_alloc();
        m_reader = std::thread([reader = std::move(reader)] { reader->run(); });
    } catch (...) {
        m_ring->stop();
        for (std::thread& worker : m_workers)
            worker.join();
        // No thread to read with is too little memory, as the program sees it.
        throw std::bad_alloc();
    }
}

ParallelConversion::~ParallelConversion()
{
    m_ring->stop();
    for (std::thread& worker : m_workers)
        worker.join();
    if (m_reader.joinable())
        m_reader.join();
}

// Converts parts until there are none. A worker that fails in a part, for
// want of memory, leaves the part to the writer and gives up its converter.
void ParallelConversion::work(std::unique_ptr<Worker>& worker)
{
    while (Part* const part = m_ring->claim()) {
        try {
            convertPart(*worker, *part);
            part->converted = true;
        } catch (...) {
            part->fault = std::current_exception();
        }
        const bool failed = !part->converted;
        m_ring->complete(*part);
        if (failed) {
            worker.reset();
            m_ring->leave();
            return;
        }
    }
}

void ParallelConversion::convertPart(Worker& worker, Part& part)
{
    worker.out.part = &part;
    worker.reports.part = &part;
    PartConverter& converter = worker.converter;
    const std::uint64_t tokens = converter.conversion.tokens();
    const std::uint64_t reported = converter.diagnostics.reported();
    const std::uint64_t skipped = converter.diagnostics.skipped();
    converter.conversion.startPart(m_names[part.input], part.start);
    const bool fed = converter.conversion.feedPart(part.text);
    part.stopped = !converter.conversion.finishPart(fed);
    part.stoppedByLast = fed && part.stopped;
    part.tokens = converter.conversion.tokens() - tokens;
    part.reported = converter.diagnostics.reported() - reported;
    part.skipped = converter.diagnostics.skipped() - skipped;
}

bool ParallelConversion::run()
{
    bool unreadable = false;
    while (Part* const part = m_ring->next()) {
        const std::string& name = m_names[part->input];
        bool ends = false;
        if (m_stopped) {
            // Past a stop only the end of its input counts: the stopping token was the
            // input's last, which the failed read that ended it follows.
            if (part->kind == Part::Kind::End && part->readError != 0) {
                unreadable = true;
                m_diagnostics.reportFile(name, std::generic_category().message(part->readError));
            }
            break;
        }
        switch (part->kind) {
        case Part::Kind::Begin: m_progress.startFile(name, part->size); break;
        case Part::Kind::Piece:
            if (!m_inLongToken)
                startLongToken(*part);
            m_own.conversion.feedPart(part->text);
            m_progress.advance(part->done);
            break;
        case Part::Kind::Text:
            if (!m_tailTaken && m_inLongToken) {
                m_own.conversion.feedPart(part->tail);
                finishLongToken(!part->atEnd || !part->text.empty());
            }
            m_tailTaken = true;
            // A piece of the part's output comes before the part is done with.
            if (!m_stopped && !takeText(*part))
                continue;
            m_progress.advance(part->done);
            break;
        case Part::Kind::End:
            ends = true;
            if (m_inLongToken)
                finishLongToken(false);
            if (part->fault)
                std::rethrow_exception(part->fault);
            if (part->readError != 0) {
                unreadable = true;
                m_diagnostics.reportFile(name, std::generic_category().message(part->readError));
            }
            break;
        }
        m_ring->release();
        m_tailTaken = false;
        // A stop by an input's last token waits for the input's end.
        if (m_stopped && (ends || !m_stoppedByLast))
            break;
    }
    return unreadable;
}

// Writes what the part's worker made of it, or the piece of it that waits,
// or converts it here when no worker did. Returns false after a piece.
bool ParallelConversion::takeText(Part& part)
{
    if (part.pieceWaits || part.converted) {
        m_diagnostics.addReports(part.reports, 0, false);
        write(part.out);
    }
    if (part.pieceWaits) {
        m_ring->takePiece(part);
        return false;
    }
    if (part.converted)
        emit({ part.tokens, part.reported, part.skipped }, part.stopped, part.stoppedByLast);
    else if (part.piecesTaken)
        std::rethrow_exception(part.fault);
    else
        convertHere(part);
    return true;
}

void ParallelConversion::convertHere(const Part& part)
{
    const Counts before = ownCounts();
    m_own.conversion.startPart(m_names[part.input], part.start);
    const bool fed = m_own.conversion.feedPart(part.text);
    const bool stopped = !m_own.conversion.finishPart(fed);
    emit(ownCounts() - before, stopped, fed && stopped);
}

void ParallelConversion::startLongToken(const Part& piece)
{
    m_own.conversion.startPart(m_names[piece.input], piece.start);
    m_inLongToken = true;
}

// Converts the long token once a delimiter or its input's end ends it.
void ParallelConversion::finishLongToken(bool byDelimiter)
{
    m_inLongToken = false;
    const Counts before = ownCounts();
    const bool stopped = !m_own.conversion.finishPart(true);
    emit(ownCounts() - before, stopped, !byDelimiter);
}

ParallelConversion::Counts ParallelConversion::ownCounts() const
{
    return { m_own.conversion.tokens(), m_own.diagnostics.reported(), m_own.diagnostics.skipped() };
}

// Counts what a part, or a long token, gave, once its output and reports are written.
void ParallelConversion::emit(const Counts& counts, bool stopped, bool stoppedByLast)
{
    m_diagnostics.addReports({}, counts.reported, stopped);
    m_diagnostics.addSkipped(counts.skipped);
    m_tokens += counts.tokens;
    m_stopped = stopped;
    m_stoppedByLast = stoppedByLast;
}

void ParallelConversion::write(std::string_view text)
{
    if (text.empty())
        return;
    if (!m_wroteAny) {
        if (!m_header.empty())
            m_out.write(m_header);
        m_wroteAny = true;
    }
    const std::size_t lead = std::min(m_leadLeft, text.size());
    text.remove_prefix(lead);
    m_leadLeft -= lead;
    if (!text.empty())
        m_out.write(text);
}

void ParallelConversion::finish()
{
    if (!m_wroteAny && !m_header.empty()) {
        m_out.write(m_header);
        m_wroteAny = true;
    }
    // A kept text ends as the input did.
    if (m_wroteAny && m_settings.finalNewline && !m_settings.keepText)
        m_out.write("\n");
}

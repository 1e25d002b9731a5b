#include "ParallelConversion.h"

#include "InputSource.h"
#include "ReadAhead.h"
#include "ValueForm.h"

#include <algorithm>
#include <new>

namespace {

// The most bytes of output that a part's tokens give, about. Parts of a few
// hundred kilobytes keep the writer's work for each part out of the way.
constexpr std::size_t partOutputBytes = 2u << 20;
constexpr std::size_t minPartSize = 4u << 10;
constexpr std::size_t maxPartSize = 256u << 10;
// Parts in the ring for each worker: one converted, one waiting for the writer, one read ahead.
constexpr std::size_t partsPerWorker = 3;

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
            perTwoBytes += 2 * name + 2 + 2 * 21 + 8 + 41;
        }
    }
    return std::clamp(2 * partOutputBytes / perTwoBytes, minPartSize, maxPartSize);
}

ParallelConversion::PartConverter::PartConverter(const Settings& settings)
    : quiet(reports, false)
    , diagnostics(settings.invalid, reports, quiet)
    , conversion(settings, out, diagnostics, quiet)
{
}

ParallelConversion::ParallelConversion(const Settings& settings, ByteSource& standardInput, ByteSink& out,
                                       Diagnostics& diagnostics, Progress& progress)
    : m_settings(settings)
    , m_out(out)
    , m_diagnostics(diagnostics)
    , m_progress(progress)
    , m_ring(std::make_shared<PartRing>(partsPerWorker * std::max(1u, settings.jobs)))
    , m_long(settings)
    , m_header(m_long.conversion.header())
    , m_leadSize(settings.layout == Layout::Joined ? settings.separator.size() : 0)
{
    for (const Input& input : settings.inputs)
        m_names.push_back(inputName(input));
    if (m_names.empty())
        m_names.push_back("<stdin>");
    m_long.out.target = &m_longOut;
    m_long.reports.target = &m_longReports;

    const bool countLines = diagnostics.wantsTokens() || settings.layout == Layout::Csv;
    try {
        auto reader = std::make_shared<ReadAhead>(settings, standardInput, countLines, partSizeFor(settings), m_ring);
        for (unsigned i = 0; i < std::max(1u, settings.jobs); ++i)
            m_workers.emplace_back([this] { work(); });
        m_reader = std::thread([reader = std::move(reader)] { reader->run(); });
    } catch (...) {
        m_ring->stop();
        for (std::thread& worker : m_workers)
            worker.join();
        // A thread that cannot be had is too little memory, as the program sees it.
        throw std::bad_alloc();
    }
}

ParallelConversion::~ParallelConversion()
{
    m_ring->stop();
    for (std::thread& worker : m_workers)
        worker.join();
    m_reader.join();
}

void ParallelConversion::work()
{
    std::unique_ptr<PartConverter> converter;
    std::exception_ptr fault;
    try {
        converter = std::make_unique<PartConverter>(m_settings);
    } catch (...) {
        fault = std::current_exception();
    }
    while (Part* const part = m_ring->claim()) {
        if (converter) {
            try {
                convertPart(*converter, *part);
            } catch (...) {
                part->fault = std::current_exception();
            }
        } else {
            part->fault = fault;
        }
        m_ring->complete(*part);
    }
}

void ParallelConversion::convertPart(PartConverter& converter, Part& part)
{
    converter.out.target = &part.out;
    converter.reports.target = &part.reports;
    const std::uint64_t tokens = converter.conversion.tokens();
    const std::uint64_t reported = converter.diagnostics.reported();
    converter.conversion.startPart(m_names[part.input], part.start);
    const bool fed = converter.conversion.feedPart(part.text);
    part.stopped = !converter.conversion.finishPart(fed);
    part.stoppedByLast = fed && part.stopped;
    part.tokens = converter.conversion.tokens() - tokens;
    part.reported = converter.diagnostics.reported() - reported;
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
            m_long.conversion.feedPart(part->text);
            m_progress.advance(part->done);
            break;
        case Part::Kind::Text:
            if (m_inLongToken) {
                m_long.conversion.feedPart(part->tail);
                finishLongToken(!part->atEnd || !part->text.empty());
            }
            if (!m_stopped) {
                if (part->fault)
                    std::rethrow_exception(part->fault);
                emit(part->out, part->reports, part->tokens, part->reported, part->stopped, part->stoppedByLast);
            }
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
        // A stop by an input's last token waits for the input's end.
        if (m_stopped && (ends || !m_stoppedByLast))
            break;
    }
    return unreadable;
}

void ParallelConversion::startLongToken(const Part& piece)
{
    m_long.conversion.startPart(m_names[piece.input], piece.start);
    m_inLongToken = true;
}

// Converts the long token once a delimiter or its input's end ends it.
void ParallelConversion::finishLongToken(bool byDelimiter)
{
    m_inLongToken = false;
    m_longOut.clear();
    m_longReports.clear();
    const std::uint64_t tokens = m_long.conversion.tokens();
    const std::uint64_t reported = m_long.diagnostics.reported();
    const bool stopped = !m_long.conversion.finishPart(true);
    emit(m_longOut, m_longReports, m_long.conversion.tokens() - tokens, m_long.diagnostics.reported() - reported,
         stopped, !byDelimiter);
}

void ParallelConversion::emit(std::string_view out, std::string_view reports, std::uint64_t tokens,
                              std::uint64_t reported, bool stopped, bool stoppedByLast)
{
    m_diagnostics.addReports(reports, reported, stopped);
    m_tokens += tokens;
    write(out);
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
        text.remove_prefix(m_leadSize);
        m_wroteAny = true;
    }
    m_out.write(text);
}

void ParallelConversion::finish()
{
    if (!m_wroteAny && !m_header.empty()) {
        m_out.write(m_header);
        m_wroteAny = true;
    }
    if (m_wroteAny && m_settings.finalNewline)
        m_out.write("\n");
}

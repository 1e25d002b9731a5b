#include "Conversion.h"

namespace {

// A scanner's sink that takes each token as take does, and the values of a
// run of clean tokens in bulk, each as take would add it, counted as tokens.
template <typename Take, typename AddInBulk>
class BulkSink {
public:
    BulkSink(Take take, AddInBulk addInBulk, std::uint64_t& tokens)
        : m_take(take), m_addInBulk(addInBulk), m_tokens(tokens) { }

    bool operator()(const ScannedToken& token) const { return m_take(token); }
    bool operator()(const std::uint64_t* values, std::size_t count) const
    {
        m_tokens += count;
        m_addInBulk(values, count);
        return true;
    }

private:
    Take m_take;
    AddInBulk m_addInBulk;
    std::uint64_t& m_tokens;
};

ScanRules rulesOf(const Settings& settings)
{
    return { settings.fromPrefix ? ScanRules::prefixedBase : radixBase(settings.from), settings.bits,
             NulInSet::IsADelimiter };
}

} // namespace

Conversion::Conversion(const Settings& settings, ByteSink& out, Diagnostics& diagnostics, Progress& progress)
    : m_settings(settings)
    , m_diagnostics(diagnostics)
    , m_progress(progress)
    , m_rules(rulesOf(settings))
    , m_scanner(m_rules, settings.delimiters)
    , m_chunk(std::make_unique_for_overwrite<char[]>(settings.chunkSize))
    , m_fast(settings.fields.takesAll() && !settings.keepText && settings.invalid != InvalidPolicy::Skip)
    , m_countLines(diagnostics.wantsTokens() || settings.layout == Layout::Csv || !settings.fields.takesAll())
{
    m_keptEveryField = settings.keepText && settings.fields.takesAll();
    if (settings.keepText)
        m_kept.emplace(ValueForm(settings.to, settings.twosComplement, settings.bits, settings.style), out);
    else if (settings.layout == Layout::Joined)
        m_joined.emplace(ValueForm(settings.to, settings.twosComplement, settings.bits, settings.style),
                         settings.separator, out);
    else
        m_table.emplace(settings.layout == Layout::Csv, settings.bits, settings.twosComplement, settings.style,
                        settings.delimiters, out);
    if (m_joined && settings.linesAtOnce && settings.separator == "\n" && settings.finalNewline)
        m_joined->endLinesAtOnce();
}

// Whether a token read cleanly, as problemOf sees it.
[[gnu::always_inline]] inline bool Conversion::readCleanly(const ScannedToken& token) const
{
    return token.read.status == ReadStatus::Ok && (m_rules.base != 2 || token.length <= m_rules.bits);
}

// Inlined into the scanner's loop, so it is kept to what the joined output or
// the table's row of a clean token needs.
[[gnu::always_inline]] inline bool Conversion::take(const ScannedToken& token)
{
    ++m_tokens;
    if (m_fast && m_joined && readCleanly(token)) {
        m_joined->add(token.read.value);
        return true;
    }
    if (m_fast && m_settings.layout == Layout::Table && readCleanly(token)) {
        m_table->addRow(token.read.value);
        return true;
    }
    return takeSlowly(token);
}

// In a kept text, a token that reads cleanly is replaced by its form and any
// other stays as it is, reported only when --invalid asks for it or when it
// overflows the word.
[[gnu::always_inline]] inline bool Conversion::keepOrReplace(const ScannedToken& token)
{
    if (readCleanly(token)) {
        m_kept->replace(token.offset, token.length, token.read.value);
        return true;
    }
    const bool reported = m_settings.invalidGiven || token.read.status == ReadStatus::Overflow;
    if (!reported || m_settings.invalid == InvalidPolicy::Skip)
        return true;
    const std::string_view problem = problemOf(token, m_rules);
    if (problem.empty())
        return true;
    if (m_settings.linesAtOnce)
        m_kept->showUpTo(token.offset);
    return m_diagnostics.reportToken(m_name, positionOf(token), problem, token);
}

// take for a kept text of which every token is taken, in a scanner loop of
// its own: most words of a free text are no numbers and stay unreported.
[[gnu::always_inline]] inline bool Conversion::takeKept(const ScannedToken& token)
{
    ++m_tokens;
    return keepOrReplace(token);
}

// The scanner's loop for a table's rows, out of the joined output's way.
bool Conversion::scanTable(std::string_view chunk)
{
    return m_scanner.feed(chunk, BulkSink([this](const ScannedToken& token) { return take(token); },
                                          [this](const std::uint64_t* values, std::size_t count) {
                                              m_table->addRows(values, count);
                                          },
                                          m_tokens));
}

// The scanner's loop for a kept text, out of the joined output's way, so
// that each loop has its sink inlined.
bool Conversion::scanKept(std::string_view chunk)
{
    return m_scanner.feed(chunk, [this](const ScannedToken& token) { return takeKept(token); });
}

bool Conversion::takeAny(const ScannedToken& token)
{
    return m_keptEveryField ? takeKept(token) : take(token);
}

bool Conversion::convert(ByteSource& source, std::string_view name, std::optional<std::uint64_t> size)
{
    m_name = name;
    if (m_table && m_settings.layout == Layout::Csv)
        m_table->startFile(name);
    m_lines.reset();
    m_partOffset = 0;
    m_chunkOffset = 0;
    m_fieldLine = 0;
    if (m_kept)
        m_kept->startText();
    m_progress.startFile(name, size);
    bool going = true;
    try {
        going = convertChunks(source);
    } catch (...) {
        m_scanner.finish([this](const ScannedToken& token) { return takeAny(token); });
        finishText();
        throw;
    }
    // After a stop the token kept back is dropped with the rest of the text.
    if (going)
        going = m_scanner.finish([this](const ScannedToken& token) { return takeAny(token); });
    else
        m_scanner.finish([](const ScannedToken&) { return true; });
    finishText();
    return going;
}

bool Conversion::convertChunks(ByteSource& source)
{
    for (;;) {
        const std::size_t size = source.read(m_chunk.get(), m_settings.chunkSize);
        if (size == 0)
            return true;
        if (!feedChunk({ m_chunk.get(), size }))
            return false;
        m_progress.advance(m_scanner.consumed());
    }
}

bool Conversion::feedChunk(std::string_view chunk)
{
    if (m_countLines)
        m_lines.startChunk(chunk.data(), m_partOffset + m_chunkOffset, chunk.size());
    if (m_settings.layout == Layout::Csv && m_table)
        m_table->startChunk(chunk);
    if (m_kept)
        m_kept->startChunk(chunk, m_scanner.consumed());
    bool going = true;
    if (m_keptEveryField)
        going = scanKept(chunk);
    else if (m_fast && m_joined)
        going = m_scanner.feed(chunk, BulkSink([this](const ScannedToken& token) { return take(token); },
                                               [this](const std::uint64_t* values, std::size_t count) {
                                                   m_joined->add(values, count);
                                               },
                                               m_tokens));
    else if (m_fast && m_settings.layout == Layout::Table)
        going = scanTable(chunk);
    else
        going = m_scanner.feed(chunk, [this](const ScannedToken& token) { return take(token); });
    if (!going)
        return false;
    if (m_kept)
        m_kept->finishChunk(m_scanner.hasPending() ? m_scanner.pendingOffset() : m_scanner.consumed());
    if (m_countLines) {
        // A token kept back from this chunk on needs its place before the chunk goes.
        if (m_scanner.hasPending() && m_scanner.pendingOffset() >= m_chunkOffset)
            m_pendingPosition = m_lines.positionOf(m_partOffset + m_scanner.pendingOffset());
        m_lines.finishChunk();
    }
    m_chunkOffset = m_scanner.consumed();
    // Writing each chunk's values at once keeps the values and their text in the cache.
    flush();
    return true;
}

void Conversion::startPart(std::string_view name, const PartStart& start)
{
    if (name != m_name) {
        m_name = name;
        if (m_settings.layout == Layout::Csv && m_table)
            m_table->startFile(name);
    }
    if (m_kept)
        m_kept->startText();
    else if (m_joined)
        m_joined->startPart();
    else
        m_table->startPart();
    m_lines.reset(start.line, start.lineStart);
    m_partOffset = start.offset;
    m_chunkOffset = 0;
}

bool Conversion::finishPart(bool going)
{
    if (going)
        going = m_scanner.finish([this](const ScannedToken& token) { return takeAny(token); });
    else
        m_scanner.finish([](const ScannedToken&) { return true; });
    finishText();
    flush();
    return going;
}

// Writes a kept text's rest once its last token is taken.
void Conversion::finishText()
{
    if (m_kept)
        m_kept->finishText();
}

std::string_view Conversion::header() const
{
    return m_table ? std::string_view(m_table->header()) : std::string_view();
}

bool Conversion::takeSlowly(const ScannedToken& token)
{
    if (!takesField(token)) {
        --m_tokens; // a token of another field is no token of the conversion
        return true;
    }
    if (m_kept)
        return keepOrReplace(token);
    if (m_joined && readCleanly(token)) {
        m_joined->add(token.read.value);
        return true;
    }
    if (m_table && readCleanly(token)) {
        if (m_settings.layout == Layout::Table)
            m_table->addRow(token.read.value);
        else
            m_table->addCsvRow(positionOf(token), token, {});
        return true;
    }
    const std::string_view problem = problemOf(token, m_rules);
    if (m_settings.invalid == InvalidPolicy::Skip && !problem.empty()) {
        m_diagnostics.skip();
        return true;
    }
    if (!problem.empty() && m_settings.linesAtOnce)
        flush();
    if (!problem.empty() && !m_diagnostics.reportToken(m_name, positionOf(token), problem, token))
        return false;
    if (m_joined)
        m_joined->add(token.read.value);
    else if (m_settings.layout == Layout::Csv)
        m_table->addCsvRow(positionOf(token), token, problem);
    else
        m_table->addRow(token.read.value);
    return true;
}

// Whether the token is in a field that --fields lists; fields count from 1 on each line.
bool Conversion::takesField(const ScannedToken& token)
{
    if (m_settings.fields.takesAll())
        return true;
    const std::uint64_t line = positionOf(token).line;
    m_field = line == m_fieldLine ? m_field + 1 : 1;
    m_fieldLine = line;
    return m_settings.fields.takes(m_field);
}

// A token that starts before the current chunk is the one kept back, whose
// place was taken when its first chunk ended. m_chunkOffset is the end of the
// last chunk between chunks, so this holds at the end of the text too. The
// scanner counts offsets from the part's start, the line counter from the text's.
TextPosition Conversion::positionOf(const ScannedToken& token)
{
    if (!m_countLines)
        return {};
    return token.offset < m_chunkOffset ? m_pendingPosition : m_lines.positionOf(m_partOffset + token.offset);
}

void Conversion::flush()
{
    if (m_kept)
        m_kept->flush();
    else if (m_joined)
        m_joined->flush();
    else
        m_table->flush();
}

void Conversion::finish()
{
    // A kept text ends as the input did.
    if (m_kept)
        m_kept->flush();
    else if (m_joined)
        m_joined->finish(m_settings.finalNewline);
    else
        m_table->finish(m_settings.finalNewline);
}

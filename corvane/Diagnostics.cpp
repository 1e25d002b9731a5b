/*
 * Turns failed or doubtful token reads into message lines and keeps the counts and the stop state
 * that the run's outcome depends on. A caller gets a reason from problemOf and passes it to
 * reportToken, while addReports takes in lines already formatted elsewhere. Both add to the same
 * reported count, which summarize later sets against the number of tokens. Progress is cleared
 * before message text is written, so the two do not mix on a terminal.
 */
#include "Diagnostics.h"

#include "Escapes.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The words of 8, 16, 32 and 64 bits, in that order.
std::size_t wordIndex(unsigned bits)
{
    // 32 bits, and any width not named here, falls to index 2.
    return bits == 8 ? 0 : bits == 16 ? 1 : bits == 64 ? 3 : 2;
}

constexpr std::string_view aboveTheWord[] = {
    "value above 255",
    "value above 65535",
    "value above 4294967295",
    "value above 18446744073709551615",
};

constexpr std::string_view pastTheBits[] = {
    "characters after the 8th ignored",
    "characters after the 16th ignored",
    "characters after the 32nd ignored",
    "characters after the 64th ignored",
};

void appendNumber(std::string& out, std::uint64_t number)
{
    // The largest 64-bit number has 20 digits, so the conversion cannot run out of room.
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

} // namespace

std::string_view problemOf(const ScannedToken& token, const ScanRules& rules)
{
    switch (token.read.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::TrailingIgnored: return "characters after the number ignored";
    case ReadStatus::NoDigits: return "no digits";
    case ReadStatus::LoneSign: return "a sign without digits";
    case ReadStatus::PrefixWithoutDigits: return "0x without digits";
    case ReadStatus::BinaryPrefixWithoutDigits: return "0b without digits";
    case ReadStatus::OctalPrefixWithoutDigits: return "0o without digits";
    case ReadStatus::Overflow: return aboveTheWord[wordIndex(rules.bits)];
    case ReadStatus::NotBinary: return "not a binary digit";
    }
    // Reached only with status Ok, so a failed read keeps its own reason: at base 2 and 8 bits, a
    // clean token of 9 characters gives "characters after the 8th ignored".
    if (rules.base == 2 && token.length > rules.bits)
        return pastTheBits[wordIndex(rules.bits)];
    return {};
}

bool Diagnostics::reportToken(std::string_view file, TextPosition where, std::string_view reason,
                              const ScannedToken& token)
{
    // Under Ignore and Skip nothing is written or counted here, and the run goes on.
    if (!wantsTokens())
        return true;
    ++m_reported;
    // One line kept from report to report, so that a report costs no allocation.
    m_line.clear();
    escapes::appendEscaped(m_line, file);
    m_line += ':';
    appendNumber(m_line, where.line);
    m_line += ':';
    appendNumber(m_line, where.column);
    m_line += ": ";
    m_line += reason;
    m_line += ": ";
    escapes::appendShown(m_line, token.text, token.length);
    m_line += '\n';
    m_progress.clear();
    m_err.write(m_line);
    m_stopped = m_policy == InvalidPolicy::Abort;
    return !m_stopped;
}

void Diagnostics::addReports(std::string_view lines, std::uint64_t count, bool stop)
{
    if (!lines.empty())
        m_progress.clear();
    while (!lines.empty()) {
        // Without a line feed, find gives npos and the minimum picks the last byte, so the rest
        // goes out whole: "a\nb" is written as "a\n", then "b".
        const std::size_t end = std::min(lines.find('\n'), lines.size() - 1) + 1;
        m_err.write(lines.substr(0, end));
        lines.remove_prefix(end);
    }
    m_reported += count;
    // A stop is kept once set; a later batch without one does not clear it.
    m_stopped = m_stopped || stop;
}

void Diagnostics::reportFile(std::string_view file, std::string_view reason)
{
    std::string text;
    escapes::appendEscaped(text, file);
    message(text + ": " + std::string(reason));
}

void Diagnostics::message(std::string_view text)
{
    m_progress.clear();
    m_err.write("corvane: " + std::string(text) + "\n");
}

void Diagnostics::summarize(std::uint64_t tokens)
{
    // Only a total of exactly 1 takes the singular, as in "1 of 1 token reported".
    const std::string ofAll = " of " + std::to_string(tokens) + (tokens == 1 ? " token" : " tokens");
    if (m_reported != 0)
        message(std::to_string(m_reported) + ofAll + " reported");
    if (m_skipped != 0)
        message(std::to_string(m_skipped) + ofAll + " skipped");
}

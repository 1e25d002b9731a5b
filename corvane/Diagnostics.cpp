#include "Diagnostics.h"

#include "Escapes.h"

#include <string>

std::string_view problemOf(const ScannedToken& token, unsigned base)
{
    switch (token.read.status) {
    case ReadStatus::Ok: break;
    case ReadStatus::TrailingIgnored: return "characters after the number ignored";
    case ReadStatus::NoDigits: return "no digits";
    case ReadStatus::LoneSign: return "a sign without digits";
    case ReadStatus::PrefixWithoutDigits: return "0x without digits";
    case ReadStatus::Overflow: return "value above 4294967295";
    case ReadStatus::NotBinary: return "not a binary digit";
    }
    if (base == 2 && token.length > 32)
        return "characters after the 32nd ignored";
    return {};
}

bool Diagnostics::reportToken(std::string_view file, TextPosition where, std::string_view reason,
                              const ScannedToken& token)
{
    if (m_policy == InvalidPolicy::Ignore)
        return true;
    ++m_reported;
    std::string line(file);
    line += ':' + std::to_string(where.line) + ':' + std::to_string(where.column) + ": ";
    line += reason;
    line += ": ";
    line += escapes::show(token.text, token.length);
    line += '\n';
    m_progress.clear();
    m_err.write(line);
    m_stopped = m_policy == InvalidPolicy::Abort;
    return !m_stopped;
}

void Diagnostics::reportFile(std::string_view file, std::string_view reason)
{
    message(std::string(file) + ": " + std::string(reason));
}

void Diagnostics::message(std::string_view text)
{
    m_progress.clear();
    m_err.write("corvane: " + std::string(text) + "\n");
}

void Diagnostics::summarize(std::uint64_t tokens)
{
    if (m_reported == 0)
        return;
    message(std::to_string(m_reported) + " of " + std::to_string(tokens) + (tokens == 1 ? " token" : " tokens") +
            " reported");
}

#pragma once

#include <corvane/ByteStreams.h>
#include "LineCounter.h"
#include "Progress.h"
#include "Settings.h"

#include <engine/TokenScanner.h>

#include <cstdint>
#include <string>
#include <string_view>

// Why a token does not read cleanly by the rules it was scanned with, or an
// empty text when it does.
std::string_view problemOf(const ScannedToken& token, const ScanRules& rules);

// Writes the program's messages on standard error and applies the --invalid
// policy to reported tokens.
class Diagnostics {
public:
    Diagnostics(InvalidPolicy policy, ByteSink& err, Progress& progress)
        : m_policy(policy), m_err(err), m_progress(progress) { }

    // Reports a token as FILE:LINE:COLUMN: reason: token, the file's name and
    // the token escaped. Returns false when the policy says to stop.
    bool reportToken(std::string_view file, TextPosition where, std::string_view reason, const ScannedToken& token);

    // Writes reports made elsewhere, count of them, one line at a time as
    // reportToken writes each; stop says that the last one stopped the run.
    void addReports(std::string_view lines, std::uint64_t count, bool stop);

    // Reports a file that cannot be read, its name escaped, with the system's reason.
    void reportFile(std::string_view file, std::string_view reason);

    // Any other message, prefixed with the program's name.
    void message(std::string_view text);

    // Counts a token that --invalid=skip leaves out, or count of them counted elsewhere.
    void skip() { ++m_skipped; }
    void addSkipped(std::uint64_t count) { m_skipped += count; }

    // The count of reported, or skipped, tokens out of all tokens, when there were any.
    void summarize(std::uint64_t tokens);

    std::uint64_t reported() const { return m_reported; }
    std::uint64_t skipped() const { return m_skipped; }
    bool wantsTokens() const { return m_policy != InvalidPolicy::Ignore && m_policy != InvalidPolicy::Skip; }
    bool stopped() const { return m_stopped; }
    bool failed() const { return m_stopped || (m_policy == InvalidPolicy::Fail && m_reported > 0); }

private:
    InvalidPolicy m_policy;
    ByteSink& m_err;
    Progress& m_progress;
    std::uint64_t m_reported = 0;
    std::uint64_t m_skipped = 0;
    bool m_stopped = false;
    std::string m_line;
};

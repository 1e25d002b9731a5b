#pragma once

#include <corvane/ByteStreams.h>
#include "Diagnostics.h"
#include "JoinedOutput.h"
#include "KeptTextOutput.h"
#include "LineCounter.h"
#include "Progress.h"
#include "Settings.h"
#include "TableOutput.h"

#include <engine/TokenScanner.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Where a part of a text starts: its offset in the text, and the line it
// starts on with that line's offset.
struct PartStart {
    std::uint64_t offset = 0;
    std::uint64_t line = 1;
    std::uint64_t lineStart = 0;
};

// Converts texts, one after the other, into one output: each text is read
// in chunks of the settings' size and cut into tokens on its own, so no token
// spans two texts, and all their values make one list.
//
// Or it converts parts of texts, each into an output of its own that follows
// the output of the parts before it, written elsewhere: a part is a run of
// whole tokens, given in pieces, and its places count from the part's start.
class Conversion {
public:
    Conversion(const Settings& settings, ByteSink& out, Diagnostics& diagnostics, Progress& progress);

    // Converts the text that source holds, named name in messages. Returns
    // false when a reported token stopped the run. A failed read throws, after
    // the tokens read until then have been converted.
    bool convert(ByteSource& source, std::string_view name, std::optional<std::uint64_t> size);

    // Writes out whatever is still held back.
    void flush();

    // Writes out the rest, and the final line feed unless the settings leave it out.
    void finish();

    std::uint64_t tokens() const { return m_tokens; }

    // Starts a part of the text named name; its output starts with the
    // separator, or for a table with the line feed after the rows before it.
    void startPart(std::string_view name, const PartStart& start);

    // Converts the next piece of the part. Returns false when a reported token stopped it.
    bool feedPart(std::string_view piece) { return feedChunk(piece); }

    // Ends the part: converts the token that reaches its end, unless going
    // is false, and writes out the rest. Returns false when a reported token stopped it.
    bool finishPart(bool going);

    // The header line of a table, without its line feed; empty for a joined output.
    std::string_view header() const;

private:
    bool convertChunks(ByteSource& source);
    bool feedChunk(std::string_view chunk);
    bool readCleanly(const ScannedToken& token) const;
    bool take(const ScannedToken& token);
    bool takeKept(const ScannedToken& token);
    bool takeAny(const ScannedToken& token);
    [[gnu::noinline]] bool scanKept(std::string_view chunk);
    [[gnu::noinline]] bool scanTable(std::string_view chunk);
    [[gnu::noinline]] bool takeSlowly(const ScannedToken& token);
    bool takesField(const ScannedToken& token);
    bool keepOrReplace(const ScannedToken& token);
    void finishText();
    TextPosition positionOf(const ScannedToken& token);

    const Settings& m_settings;
    Diagnostics& m_diagnostics;
    Progress& m_progress;
    ScanRules m_rules;
    TokenScanner m_scanner;
    std::optional<JoinedOutput> m_joined;
    std::optional<TableOutput> m_table;
    std::optional<KeptTextOutput> m_kept;
    std::unique_ptr<char[]> m_chunk;
    bool m_fast;            // every token is taken, and a clean one is joined
    bool m_keptEveryField = false; // a kept text, of which every token is taken

    // Lines are counted only where a message or a row needs them.
    bool m_countLines;
    LineCounter m_lines;
    std::uint64_t m_partOffset = 0; // of the part in its text; 0 for a whole text
    std::uint64_t m_chunkOffset = 0;
    TextPosition m_pendingPosition;

    std::string m_name;
    std::uint64_t m_tokens = 0;
    // The line of the last token and its field, counted from 1, for --fields.
    std::uint64_t m_fieldLine = 0;
    std::uint64_t m_field = 0;
};

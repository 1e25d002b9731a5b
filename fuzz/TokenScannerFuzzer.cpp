// Feeds a text to TokenScanner in pieces and checks every token it hands out
// against the whole text: its offset, length and shown text against the
// text's own cut, its value against RadixConverter's list and its status
// against the reader on the whole token. The input picks the kind, the
// delimiters, the long-token limit, the text, the cuts (empty pieces
// included), a token after which the sink stops the scan, and whether the
// sink takes the values of tokens that read Ok in bulk.
//
// The same scanner then scans the text again, cut anew, to the end: a text
// must start afresh after finish, whether or not the last scan was stopped.

#include "WholeText.h"

#include <engine/RadixConverter.h>
#include <engine/TokenScanner.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A sink that takes values in bulk as well as tokens.
template <typename TakeToken, typename TakeValues>
struct BulkSink {
    TakeToken& token;
    TakeValues& values;
    bool operator()(const ScannedToken& scanned) const { return token(scanned); }
    bool operator()(const std::uint64_t* first, std::size_t count) const { return values(first, count); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto kind = static_cast<RadixKind>(input.ConsumeIntegralInRange(0, 5));
    // Limits of a few bytes make nearly every token a long one, whose read is condensed.
    const std::size_t longTokenBytes = input.ConsumeBool() ? TokenScanner::defaultLongTokenBytes
                                                           : input.ConsumeIntegralInRange<std::size_t>(0, 48);
    // Pieces of many chunks now and then, so that tokens cross chunks inside a piece.
    const std::size_t maxPiece = input.ConsumeIntegralInRange<std::size_t>(1, input.ConsumeBool() ? 80 : 5000);
    const bool inBulk = input.ConsumeBool();
    const std::size_t stopAfter = input.ConsumeIntegral<std::uint8_t>();
    std::minstd_rand random(input.ConsumeIntegral<std::uint32_t>());
    const std::string delimiters = input.ConsumeRandomLengthString(12);
    const std::string text = input.ConsumeRandomLengthString();

    RadixConverter converter;
    converter.parse(text, kind, delimiters);
    ValueList values;
    converter.copyValues(values);
    const std::vector<wholetext::Token> tokens = wholetext::tokens(text, delimiters);
    check(values.size() == tokens.size());

    // The cuts come from what the input has left, then from a generator it seeded.
    const auto nextPiece = [&] {
        if (input.remaining_bytes() > 0)
            return input.ConsumeIntegralInRange<std::size_t>(0, maxPiece);
        return static_cast<std::size_t>(random() % (maxPiece + 1));
    };

    TokenScanner scanner(kind, delimiters, longTokenBytes);
    const std::size_t shownBytes = std::max<std::size_t>(longTokenBytes, 1);
    for (const bool mayStop : { true, false }) {
        std::size_t seen = 0;
        const auto sink = [&](const ScannedToken& token) {
            check(seen < tokens.size());
            const wholetext::Token& whole = tokens[seen];
            check(token.offset == whole.offset);
            check(token.length == whole.text.size());
            check(token.text == whole.text.substr(0, shownBytes));
            const BasicReadResult<std::uint64_t> read = wholetext::read(whole.text, kind);
            check(token.read.value == values[seen]);
            check(token.read.value == read.value);
            check(token.read.status == read.status);
            ++seen;
            return !mayStop || seen != stopAfter;
        };
        // Values in bulk stand for tokens that read Ok; a call that passes stopAfter stops the scan.
        const auto takeValues = [&](const std::uint64_t* given, std::size_t count) {
            const std::size_t before = seen;
            for (std::size_t i = 0; i < count; ++i) {
                check(seen < tokens.size() && kind != Bin);
                const BasicReadResult<std::uint64_t> read = wholetext::read(tokens[seen].text, kind);
                check(read.status == ReadStatus::Ok);
                check(given[i] == values[seen] && given[i] == read.value);
                ++seen;
            }
            return !mayStop || !(before < stopAfter && stopAfter <= seen);
        };
        const BulkSink<decltype(sink), decltype(takeValues)> bulkSink { sink, takeValues };

        bool going = true;
        std::string_view rest = text;
        std::size_t started = 0; // tokens that start in what was fed
        while (going && !rest.empty()) {
            const std::size_t piece = std::min(nextPiece(), rest.size());
            going = inBulk ? scanner.feed(rest.substr(0, piece), bulkSink) : scanner.feed(rest.substr(0, piece), sink);
            rest.remove_prefix(piece);
            const std::uint64_t consumed = text.size() - rest.size();
            check(scanner.consumed() == consumed);
            if (!going)
                break;
            // Every token that started is handed out, but for one kept back
            // because it reaches the end of what was fed.
            while (started < tokens.size() && tokens[started].offset < consumed)
                ++started;
            if (scanner.hasPending()) {
                check(seen + 1 == started);
                check(scanner.pendingOffset() == tokens[seen].offset);
                check(tokens[seen].offset + tokens[seen].text.size() >= consumed);
            } else {
                check(seen == started);
            }
        }
        if (going) {
            going = scanner.finish(sink);
        } else {
            scanner.finish([](const ScannedToken&) { return true; });
        }
        check(going == (!mayStop || stopAfter == 0 || stopAfter > tokens.size()));
        check(going ? seen == tokens.size() : inBulk ? seen >= stopAfter : seen == stopAfter);
        check(scanner.consumed() == 0 && !scanner.hasPending());
    }
    return 0;
}

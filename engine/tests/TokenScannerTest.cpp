#include <engine/ChunkCut.h>
#include <engine/NumberReader.h>
#include <engine/RadixConverter.h>
#include <engine/TokenScanner.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Token {
    std::uint64_t offset;
    std::string text;
};

// The tokens by their definition: longest runs of bytes outside the set,
// where NUL is a delimiter like any other byte.
std::vector<Token> referenceTokensWithNul(const std::string& text, const std::string& delimiters)
{
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (delimiters.find(text[i]) != std::string::npos) {
            ++i;
            continue;
        }
        const std::size_t end = std::min(text.find_first_of(delimiters, i), text.size());
        tokens.push_back({ i, text.substr(i, end - i) });
        i = end;
    }
    return tokens;
}

// The same tokens where the set ends at its first NUL, as RadixConverter has it.
std::vector<Token> referenceTokens(const std::string& text, const std::string& delimiters)
{
    return referenceTokensWithNul(text, delimiters.substr(0, delimiters.find('\0')));
}

// Texts that mix literals, junk and delimiters, with now and then a long
// run of white space, zeros, digits or bits.
std::string randomText(std::mt19937& random)
{
    static const std::string alphabet = "0123456789abcdefABCDEFxXhH+-zz ,;:\t\r\n\n\n";
    std::string text;
    const std::size_t parts = random() % 40;
    for (std::size_t i = 0; i < parts; ++i) {
        if (random() % 8 == 0) {
            static const std::string runs = " 0918";
            text.append(random() % 300, runs[random() % runs.size()]);
        } else {
            text.push_back(alphabet[random() % alphabet.size()]);
        }
        if (random() % 50 == 0)
            text.push_back('\0');
    }
    return text;
}

std::string randomDelimiters(std::mt19937& random)
{
    static const std::vector<std::string> sets = {
        ",; :h", ",; :h\t\r\n", "", ",", " \n", std::string("a\0,", 3), "1", "0x", "\n",
    };
    return sets[random() % sets.size()];
}

// Feeds text in pieces of random length and keeps every token, its text copied.
struct Scanned {
    std::vector<Token> tokens;
    ValueList values;
    std::vector<BasicReadResult<std::uint64_t>> reads;
    std::vector<std::uint64_t> lengths;
};

Scanned scanInPieces(const std::string& text, const ScanRules& rules, const std::string& delimiters,
                     std::size_t longToken, std::mt19937& random)
{
    Scanned scanned;
    TokenScanner scanner(rules, delimiters, longToken);
    const auto sink = [&scanned](const ScannedToken& token) {
        scanned.tokens.push_back({ token.offset, std::string(token.text) });
        scanned.values.push_back(static_cast<std::uint32_t>(token.read.value));
        scanned.reads.push_back(token.read);
        scanned.lengths.push_back(token.length);
        return true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = std::min<std::size_t>(random() % 70, text.size() - at);
        scanner.feed(std::string_view(text).substr(at, size), sink);
        at += size;
    }
    scanner.finish(sink);
    return scanned;
}

ReadResult readWhole(const std::string& token, RadixKind kind)
{
    return kind == Bin ? readBinary(token) : readNumber(token, radixBase(kind));
}

TEST(TokenScannerTest, GivesTheConvertersTokensAndValuesWhereverThePiecesEnd)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random);
        const std::string delimiters = randomDelimiters(random);
        const auto kind = static_cast<RadixKind>(random() % 4);
        // Small limits make long tokens common, so their shortened reads are checked
        // too; a limit of 0 still shows a token's first byte.
        const std::size_t longToken = round % 2 == 0 ? TokenScanner::defaultLongTokenBytes : random() % 41;

        RadixConverter converter;
        converter.parse(text, kind, delimiters);
        ValueList expected;
        converter.copyValues(expected);
        const std::vector<Token> tokens = referenceTokens(text, delimiters);

        const Scanned scanned = scanInPieces(text, ScanRules::of(kind), delimiters, longToken, random);
        SCOPED_TRACE("round " + std::to_string(round) + " kind " + std::to_string(kind));
        ASSERT_EQ(scanned.values, expected);
        ASSERT_EQ(scanned.tokens.size(), tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            ASSERT_EQ(scanned.tokens[i].offset, tokens[i].offset);
            ASSERT_EQ(scanned.lengths[i], tokens[i].text.size());
            ASSERT_EQ(scanned.tokens[i].text, tokens[i].text.substr(0, std::max<std::size_t>(longToken, 1)));
            ASSERT_EQ(scanned.reads[i].status, readWhole(tokens[i].text, kind).status) << tokens[i].text;
        }
    }
}

// Long runs that cross many pieces, read with a small limit: the result must
// be the reader's on the whole token.
TEST(TokenScannerTest, ReadsALongTokenAsAWhole)
{
    const std::string zeros(5000, '0');
    const std::string blanks(5000, ' ');
    const std::string ones(5000, '1');
    struct Case {
        std::string token;
        RadixKind kind;
    };
    const Case cases[] = {
        { zeros + "ffffffff", Hex },     { "0x" + zeros + "1", Hex },   { zeros + "x1", Hex },
        { zeros + "4294967296", Dec },   { zeros + "4294967295", Dec }, { "-" + zeros + "1", Dec },
        { blanks + "17", Oct },          { blanks + "+", Dec },         { "12" + zeros, Dec },
        { "12" + std::string(5000, 'z'), Dec }, { ones, Bin },          { ones + "2", Bin },
        { ones + blanks + "1", Bin },    { "1" + zeros + "9", Dec },
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        const Scanned scanned = scanInPieces(c.token, ScanRules::of(c.kind), ",", 16, random);
        ASSERT_EQ(scanned.reads.size(), 1u);
        const ReadResult whole = readWhole(c.token, c.kind);
        EXPECT_EQ(scanned.reads[0].value, whole.value) << c.token.substr(0, 20);
        EXPECT_EQ(scanned.reads[0].status, whole.status) << c.token.substr(0, 20);
        EXPECT_EQ(scanned.lengths[0], c.token.size());
    }
}

struct LongZerosCase {
    std::string token;
    std::optional<RadixKind> kind; // the converter's rules, or else readPrefixedNumber's in 64 bits
    std::uint64_t value;
    ReadStatus status;
};

// Zeros after the sign and the prefix count for nothing, however many: more
// than 65535 of them, read whole, by the converter and by the scanner in
// pieces.
TEST(TokenScannerTest, AnyNumberOfLeadingZerosReadsAsTheDigitsAfterThem)
{
    const std::string zeros(70000, '0');
    const LongZerosCase cases[] = {
        { "+0x" + zeros + "1", Hex, 1, ReadStatus::Ok },
        { "-0x" + zeros + "1", Hex, 4294967295u, ReadStatus::Ok },
        { "+0x" + zeros + "1", std::nullopt, 1, ReadStatus::Ok },
        { "+0x" + zeros + "1f", std::nullopt, 31, ReadStatus::Ok },
        { "+0x" + zeros, Hex, 0, ReadStatus::Ok },
        { "+" + zeros + "4294967295", Dec, 4294967295u, ReadStatus::Ok },
        { zeros + "4294967296", Dec, 0, ReadStatus::Overflow },
        { "0" + zeros + "17", Oct, 15, ReadStatus::Ok },
    };
    std::mt19937 random(70000);
    for (const LongZerosCase& c : cases) {
        const ScanRules rules = c.kind ? ScanRules::of(*c.kind) : ScanRules { ScanRules::prefixedBase, 64 };
        SCOPED_TRACE(c.token.substr(0, 4) + "... base " + std::to_string(rules.base));
        const BasicReadResult<std::uint64_t> whole = rules.read(c.token);
        EXPECT_EQ(whole.value, c.value);
        EXPECT_EQ(whole.status, c.status);
        if (c.kind) {
            RadixConverter converter;
            converter.parse(c.token, *c.kind, ",");
            ValueList values;
            EXPECT_EQ(converter.copyValues(values), ValueList { static_cast<std::uint32_t>(c.value) });
        }
        for (const std::size_t longToken : { TokenScanner::defaultLongTokenBytes, std::size_t { 16 } }) {
            const Scanned scanned = scanInPieces(c.token, rules, ",", longToken, random);
            ASSERT_EQ(scanned.reads.size(), 1u);
            EXPECT_EQ(scanned.reads[0].value, c.value);
            EXPECT_EQ(scanned.reads[0].status, c.status);
        }
    }
}

// Long tokens of the prefixed rule's own forms, cut into small pieces: the
// shortened text must keep the zeros after 0b that an h makes digits, a lone
// 0 from joining a b into a prefix, and a separator or h from ending the token.
TEST(TokenScannerTest, ReadsALongPrefixedTokenAsAWhole)
{
    const std::string blanks(30, ' ');
    std::string ones;
    for (int i = 0; i < 63; ++i)
        ones += "1_";
    struct Case {
        std::string token;
        unsigned bits;
    };
    const Case cases[] = {
        { "0b" + std::string(10, '0') + "1h", 64 },   { "0b" + std::string(20, '0') + "1h", 64 },
        { blanks + "0_b1", 32 },                       { blanks + "0_b1h", 32 },
        { blanks + "12_h3", 32 },                      { blanks + "12hz", 32 },
        { "1" + std::string(30, '0') + "h", 64 },     { "0x_" + std::string(5000, '0') + "ff", 32 },
        { "0b" + ones + "1", 64 },                     { "0b" + ones + "1_1", 64 },
        { "-0o" + std::string(100, '0') + "_7", 8 },  { "0" + std::string(3000, '0') + "_8", 32 },
    };
    std::mt19937 random(11);
    for (const Case& c : cases) {
        const ScanRules rules { ScanRules::prefixedBase, c.bits };
        for (int cut = 0; cut < 20; ++cut) {
            const Scanned scanned = scanInPieces(c.token, rules, ",", 16, random);
            ASSERT_EQ(scanned.reads.size(), 1u);
            const BasicReadResult<std::uint64_t> whole = rules.read(c.token);
            ASSERT_EQ(scanned.reads[0].value, whole.value) << c.token;
            ASSERT_EQ(scanned.reads[0].status, whole.status) << c.token;
        }
    }
}

// Literals of the prefixed rule with separators, now and then in the wrong
// place, long enough to be shortened; an h at the end of some.
std::string randomSeparatedLiteral(std::mt19937& random)
{
    static const std::string prefixes[] = { "", "0", "0x", "0o", "0b", "-0B", "0_", "00" };
    std::string literal = prefixes[random() % std::size(prefixes)];
    const std::size_t digits = random() % 90;
    for (std::size_t i = 0; i < digits; ++i) {
        literal += "0001bf9"[random() % 7];
        if (random() % 3 == 0)
            literal += "_'"[random() % 2];
        if (random() % 40 == 0)
            literal += "__h"[random() % 3];
    }
    if (random() % 2 == 0)
        literal += "hH_"[random() % 3];
    return literal;
}

// Other rules: every base and the prefixed one, every word, NUL in the set
// as a delimiter. Each token reads as the rules read it whole, also when it
// is long and crosses pieces.
TEST(TokenScannerTest, ReadsByItsRulesWhereverThePiecesEnd)
{
    std::mt19937 random(515);
    const unsigned bases[] = { 2, 8, 10, 16, ScanRules::prefixedBase };
    const unsigned words[] = { 8, 16, 32, 64 };
    for (int round = 0; round < 3000; ++round) {
        std::string text = randomText(random);
        if (round % 3 == 0)
            text += "0b" + std::string(random() % 80, "01"[random() % 2]);
        if (round % 3 == 1)
            text += randomSeparatedLiteral(random);
        const std::string delimiters = randomDelimiters(random);
        const ScanRules rules { bases[random() % 5], words[random() % 4], NulInSet::IsADelimiter };
        const std::size_t longToken = round % 2 == 0 ? TokenScanner::defaultLongTokenBytes : random() % 41;
        const std::vector<Token> tokens = referenceTokensWithNul(text, delimiters);

        const Scanned scanned = scanInPieces(text, rules, delimiters, longToken, random);
        SCOPED_TRACE("round " + std::to_string(round) + " base " + std::to_string(rules.base) + " bits " +
                     std::to_string(rules.bits));
        ASSERT_EQ(scanned.tokens.size(), tokens.size());
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            ASSERT_EQ(scanned.tokens[i].offset, tokens[i].offset);
            ASSERT_EQ(scanned.lengths[i], tokens[i].text.size());
            const BasicReadResult<std::uint64_t> whole = rules.read(tokens[i].text);
            ASSERT_EQ(scanned.reads[i].value, whole.value) << tokens[i].text;
            ASSERT_EQ(scanned.reads[i].status, whole.status) << tokens[i].text;
        }
    }
}

// Literals as a file of them has them, mostly clean and short in the rules'
// base, with now and then one that the fast readers leave to the plain ones:
// too long, out of the word, signed, with junk or a separator in it, empty
// after its prefix.
std::string randomLiteralText(std::mt19937& random, const ScanRules& rules, std::size_t size)
{
    static const std::string odd[] = { "0x", "+12", "-0x1f", "12zz", "0x1_f", "1Fh", "0b101", "0o17", "x",
                                       "99999999999999999999", "0x00000000000000000000ff", "ffffffffff" };
    static const std::string between[] = { "\n", " ", ",", ";\t", "\r\n", std::string(1, '\0'), "  \n" };
    const char* const digits = rules.base == 2 ? "01" : rules.base == 8 ? "01234567"
        : rules.base == 10 ? "0123456789" : "0123456789abcdefABCDEF";
    const std::size_t count = std::strlen(digits);
    std::string text;
    while (text.size() < size) {
        if (random() % 40 == 0) {
            text += odd[random() % std::size(odd)];
        } else {
            if ((rules.base == 16 || rules.base == ScanRules::prefixedBase) && random() % 2 == 0)
                text += random() % 4 == 0 ? "0X" : "0x";
            const std::size_t length = 1 + random() % (random() % 8 == 0 ? 20 : 8);
            for (std::size_t i = 0; i < length; ++i)
                text += digits[random() % count];
        }
        text += between[random() % std::size(between)];
    }
    return text;
}

// What a scan hands out, in order: each token, or a value taken in bulk,
// which stands for a token that read Ok.
struct Handed {
    std::optional<ScannedToken> token; // its text not kept
    std::string shown;
    std::uint64_t value = 0;
};

struct KeepingSink {
    std::vector<Handed>* handed;
    bool operator()(const ScannedToken& token) const
    {
        handed->push_back({ token, std::string(token.text), token.read.value });
        return true;
    }
};

struct KeepingBulkSink : KeepingSink {
    using KeepingSink::operator();
    bool operator()(const std::uint64_t* values, std::size_t count) const
    {
        for (std::size_t i = 0; i < count; ++i)
            handed->push_back({ std::nullopt, {}, values[i] });
        return true;
    }
};
static_assert(TakesValues<KeepingBulkSink> && !TakesValues<KeepingSink>);

// Texts of many chunks in pieces that hold several, a few bytes or none, cut
// by every chunk cut this processor runs, into a sink that takes values one
// by one or in bulk: every token, also one that crosses a chunk or a piece,
// has the offset, length, shown text, value and status that the rules give
// the whole token, and a value in bulk stands for a token that reads Ok.
template <typename Sink>
void checkTextsOfManyChunks(std::mt19937& random)
{
    const unsigned bases[] = { 2, 8, 10, 16, ScanRules::prefixedBase };
    const unsigned words[] = { 8, 16, 32, 64 };
    const std::string delimiters("\n ,;\t\r\0", 7);
    for (const chunkcut::NamedCut& cut : chunkcut::runnable()) {
        for (int round = 0; round < 150; ++round) {
            const ScanRules rules { bases[random() % 5], words[random() % 4], NulInSet::IsADelimiter };
            const std::string text = randomLiteralText(random, rules, 1000 + random() % 9000);
            const std::vector<Token> tokens = referenceTokensWithNul(text, delimiters);
            const std::size_t longToken = round % 3 == 0 ? random() % 12 : TokenScanner::defaultLongTokenBytes;

            std::vector<Handed> handed;
            TokenScanner scanner(rules, delimiters, longToken, cut.cut);
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t size = std::min<std::size_t>(random() % 2 == 0 ? random() % 6000 : random() % 20,
                                                               text.size() - at);
                scanner.feed(std::string_view(text).substr(at, size), Sink { &handed });
                at += size;
            }
            scanner.finish(Sink { &handed });

            SCOPED_TRACE(std::string(cut.name) + " round " + std::to_string(round) + " base " +
                         std::to_string(rules.base) + " bits " + std::to_string(rules.bits));
            ASSERT_EQ(handed.size(), tokens.size());
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                const BasicReadResult<std::uint64_t> whole = rules.read(tokens[i].text);
                ASSERT_EQ(handed[i].value, whole.value) << tokens[i].text;
                if (!handed[i].token) {
                    ASSERT_EQ(whole.status, ReadStatus::Ok) << tokens[i].text;
                    ASSERT_NE(rules.base, 2u);
                    continue;
                }
                const ScannedToken& token = *handed[i].token;
                ASSERT_EQ(token.offset, tokens[i].offset);
                ASSERT_EQ(token.length, tokens[i].text.size());
                ASSERT_EQ(handed[i].shown, tokens[i].text.substr(0, std::max<std::size_t>(longToken, 1)));
                ASSERT_EQ(token.read.status, whole.status) << tokens[i].text;
            }
        }
    }
}

TEST(TokenScannerTest, ReadsTextsOfManyChunksAsTheRulesReadEachToken)
{
    std::mt19937 random(2027);
    checkTextsOfManyChunks<KeepingSink>(random);
}

TEST(TokenScannerTest, HandsOutTheValuesOfCleanTokensInBulkInTheirPlaces)
{
    std::mt19937 random(2028);
    checkTextsOfManyChunks<KeepingBulkSink>(random);
}

TEST(TokenScannerTest, StopsWhenTheSinkSaysSo)
{
    TokenScanner scanner(Dec, ",");
    int seen = 0;
    const auto sink = [&seen](const ScannedToken&) { return ++seen < 2; };
    EXPECT_FALSE(scanner.feed("1,2,3,4", sink));
    EXPECT_EQ(seen, 2);

    // A bulk call that says so stops the scan before the token after its values.
    struct StoppingSink {
        std::vector<std::uint64_t>* values;
        bool operator()(const ScannedToken&) const { return true; }
        bool operator()(const std::uint64_t* first, std::size_t count) const
        {
            values->insert(values->end(), first, first + count);
            return false;
        }
    };
    std::vector<std::uint64_t> values;
    TokenScanner bulkScanner(Dec, ",");
    EXPECT_FALSE(bulkScanner.feed("1,2,3,x,4,5", StoppingSink { &values }));
    EXPECT_EQ(values, (std::vector<std::uint64_t> { 1, 2, 3 }));
}

} // namespace

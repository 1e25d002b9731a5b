#include "textview/LineLayout.h"
#include "textview/PieceTable.h"
#include "textview/WrapIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Every byte one pixel wide, tab stops every four: widths in bytes.
LineLayout layoutOfWidth(int width)
{
    WidthTable widths;
    widths.advance.fill(1);
    widths.tabStop = 4;
    return LineLayout(widths, width);
}

std::vector<std::string> wrappedLines(const ByteReader& text, int width)
{
    const LineLayout layout = layoutOfWidth(width);
    std::vector<std::string> lines;
    for (std::size_t s = 0; s < text.size();) {
        const std::size_t next = layout.nextLineStart(text, s);
        std::string line;
        for (std::size_t i = s; i < next; ++i)
            line += text[i];
        lines.push_back(line);
        s = next;
    }
    return lines;
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

// A line breaks after its line end, after the last blank that fits, or in
// the middle of a word longer than the line; an overflowing blank stays.
TEST(LineLayoutTest, WrapsAtLineEndsBlanksOrInsideLongWords)
{
    const WrapCase cases[] = {
        { "aaa bbb ccc", 7, { "aaa bbb ", "ccc" } },
        { "aaa bbb ccc", 6, { "aaa ", "bbb ", "ccc" } },
        { "aaa bbb ccc", 3, { "aaa ", "bbb ", "ccc" } },
        { "abcdefghij", 4, { "abcd", "efgh", "ij" } },
        { "ab cdefghij", 4, { "ab ", "cdef", "ghij" } },
        { "ab\ncd\r\nef", 10, { "ab\n", "cd\r\n", "ef" } },
        { "abcd\r\nef", 4, { "abcd\r\n", "ef" } },
        { "a\tb\tc", 5, { "a\tb\t", "c" } },
        { "ab\tc", 4, { "ab\t", "c" } },
        { "\n\n", 5, { "\n", "\n" } },
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrappedLines(std::string_view(c.text), c.width), c.lines);
        // The same text in two pieces, cut anywhere, even inside a CR LF.
        const std::string_view text = c.text;
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
            PieceTable pieces { std::string(text.substr(cut)) };
            pieces.replace(0, 0, text.substr(0, cut));
            ASSERT_EQ(pieces.pieceCount(), 2u);
            EXPECT_EQ(wrappedLines(pieces, c.width), c.lines) << "cut at " << cut;
        }
    }
}

// The line rule of nextLineStart, a byte at a time.
std::size_t plainNextLineStart(std::string_view text, std::size_t start, const WidthTable& widths, int width)
{
    std::size_t afterBlank = start;
    int x = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            return i + 1;
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            return i + 2;
        const bool blank = c == ' ' || c == '\t';
        const int advance = widths.advanceAt(c, x);
        if (x + advance > width && i > start)
            return blank ? i + 1 : afterBlank > start ? afterBlank : i;
        x += advance;
        if (blank)
            afterBlank = i + 1;
    }
    return text.size();
}

// The wrap that adds up plain bytes a group at a time breaks the lines where
// the plain rule does, on random texts of words, blanks, tabs, line ends and
// bytes of every value, at random advances (zero among them) and widths,
// whole and in pieces cut at random.
TEST(LineLayoutTest, BreaksWhereThePlainRuleBreaks)
{
    std::mt19937 random(22);
    const std::string alphabet = "0123456789abcdef,;  \t\n\r\x80\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> advance(0, 9);
    std::uniform_int_distribution<int> width(1, 120);
    std::uniform_int_distribution<std::size_t> length(0, 400);
    for (int round = 0; round < 3000; ++round) {
        WidthTable widths;
        for (int& a : widths.advance)
            a = advance(random);
        widths.tabStop = 1 + advance(random);
        const int lineWidth = width(random);
        std::string text(length(random), ' ');
        for (char& c : text)
            c = round % 4 == 0 ? static_cast<char>(anyByte(random)) : alphabet[pick(random)];
        PieceTable pieces(text);
        for (int cut = 0; cut < round % 3 && !text.empty(); ++cut) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
            pieces.replace(at, 1, std::string(1, text[at]));
        }
        const LineLayout layout(widths, lineWidth);
        for (std::size_t s = 0; s < text.size();) {
            const std::size_t expected = plainNextLineStart(text, s, widths, lineWidth);
            ASSERT_EQ(layout.nextLineStart(std::string_view(text), s), expected) << "round " << round << ", line at " << s;
            ASSERT_EQ(layout.nextLineStart(pieces, s), expected) << "round " << round << " in pieces, line at " << s;
            s = expected;
        }
    }
}

struct ContentEndCase {
    const char* text;
    std::size_t start;
    std::size_t next;
    std::size_t end;
};

// A line shows its bytes up to its line end, "\n" or "\r\n"; a CR alone is
// a byte it shows.
TEST(LineLayoutTest, ContentEndsBeforeTheLineEnd)
{
    const ContentEndCase cases[] = {
        { "a\r\nb", 0, 3, 1 },
        { "ab\ncd", 0, 3, 2 },
        { "ab\ncd", 3, 5, 5 },
        { "\rx\n", 0, 3, 2 },
        { "\r\n", 0, 2, 0 },
        { "\n", 0, 1, 0 },
        { "ab\r", 0, 3, 3 },
        { "ab", 0, 2, 2 },
        { "", 0, 0, 0 },
    };
    for (const ContentEndCase& c : cases) {
        EXPECT_EQ(LineLayout::contentEnd(std::string_view(c.text), c.start, c.next), c.end)
            << c.text << " from " << c.start;
    }
}

struct OffsetAtCase {
    int advance;
    int x;
    std::size_t offset;
};

// A point goes to the nearer side of the byte it falls on; exactly in the
// middle of an even advance it goes to the right.
TEST(LineLayoutTest, OffsetAtRoundsToTheNearerSide)
{
    const OffsetAtCase cases[] = {
        { 9, 4, 0 }, { 9, 5, 1 }, { 9, 13, 1 }, { 9, 14, 2 },
        { 10, 4, 0 }, { 10, 5, 1 }, { 10, 14, 1 }, { 10, 15, 2 },
        { 10, -3, 0 }, { 10, 24, 2 }, { 10, 25, 3 }, { 10, 500, 3 },
        { 1, 0, 0 }, { 1, 1, 1 },
    };
    for (const OffsetAtCase& c : cases) {
        WidthTable widths;
        widths.advance.fill(c.advance);
        const LineLayout layout(widths, 1000);
        EXPECT_EQ(layout.offsetAt(std::string_view("abc"), 0, 3, c.x), c.offset)
            << "advance " << c.advance << ", x " << c.x;
    }
    // Within a line that starts further on, and ends before the text does.
    WidthTable widths;
    widths.advance.fill(10);
    EXPECT_EQ(LineLayout(widths, 1000).offsetAt(std::string_view("ab\ncd"), 3, 5, 15), 5u);
    EXPECT_EQ(LineLayout(widths, 1000).offsetAt(std::string_view("ab\ncd"), 0, 2, 95), 2u);
}

std::string valuesLine(std::size_t bytes)
{
    std::string text;
    for (unsigned value = 1; text.size() < bytes; value = value * 1103515245u + 12345u)
        text += std::to_string(value) + "; ";
    return text;
}

std::string digitsWithoutBlanks(std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += "0123456789ABCDEFG";
    return text;
}

// The line starts a fresh wrap from the start of the text gives, with the
// empty line after a final line feed.
std::vector<std::size_t> freshStarts(const std::string& text, const LineLayout& layout)
{
    std::vector<std::size_t> starts;
    for (std::size_t s = 0; s < text.size(); s = layout.nextLineStart(text, s))
        starts.push_back(s);
    if (text.empty() || text.back() == '\n')
        starts.push_back(text.size());
    return starts;
}

void expectSameLines(WrapIndex& index, const std::string& text, const LineLayout& layout)
{
    const std::vector<std::size_t> starts = freshStarts(text, layout);
    for (std::size_t n = 0; n < starts.size(); ++n) {
        const VisualLine line = index.line(n);
        ASSERT_EQ(line.start, starts[n]) << "line " << n;
        ASSERT_EQ(line.next, n + 1 < starts.size() ? starts[n + 1] : text.size()) << "line " << n;
        ASSERT_EQ(index.lineOf(line.start), n);
    }
    EXPECT_TRUE(index.complete());
    EXPECT_EQ(index.estimatedLineCount(), starts.size());
    EXPECT_EQ(index.clampLine(starts.size() + 5), starts.size() - 1);
}

TEST(WrapIndexTest, LinesOfALongSingleLineMatchAFreshWrap)
{
    const std::string text = valuesLine(300 * 1024);
    const PieceTable pieces(text);
    const LineLayout layout = layoutOfWidth(61);
    WrapIndex index;
    index.reset(pieces, layout);
    expectSameLines(index, text, layout);
}

// Showing the start of a huge text wraps only the block of about 32 KB that
// its first lines lie in, so that a new text costs the same whatever its size.
TEST(WrapIndexTest, FirstLinesNeedOnlyTheStartOfTheText)
{
    const std::string text = valuesLine(20 * 1024 * 1024);
    const PieceTable pieces(text);
    WrapIndex index;
    index.reset(pieces, layoutOfWidth(61));
    EXPECT_EQ(index.lineOf(index.line(40).start + 3), 40u);
    EXPECT_FALSE(index.complete());
    EXPECT_LT(index.wrappedBytes(), std::size_t { 64 } << 10);
    EXPECT_GT(index.estimatedLineCount(), text.size() / 61);
}

// Before anything is wrapped the guess is one line, whatever the text's size.
TEST(WrapIndexTest, GuessesOneLineBeforeAnyWrapping)
{
    const PieceTable text(valuesLine(1024 * 1024));
    WrapIndex index;
    index.reset(text, layoutOfWidth(61));
    EXPECT_EQ(index.estimatedLineCount(), 1u);
    EXPECT_FALSE(index.complete());
}

struct EditCase {
    const char* label;
    std::size_t pos;
    std::size_t removed;
    std::string inserted;

    friend void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.label; }
};

class WrapIndexEditTest : public testing::TestWithParam<EditCase> { };

// A text in pieces and the same bytes in one string, edited alike: the
// index reads the pieces, the fresh wrap it is checked against the string.
// Earlier edits have cut the text into pieces already.
struct EditedText {
    explicit EditedText(std::string bytes)
        : flat(bytes)
        , pieces(std::move(bytes))
    {
        for (std::size_t pos : { flat.size() / 7, flat.size() / 2, flat.size() / 2 + 1 })
            replace(pos, 1, "9");
    }

    void replace(std::size_t pos, std::size_t removed, const std::string& inserted)
    {
        flat.replace(pos, removed, inserted);
        pieces.replace(pos, removed, inserted);
    }

    std::string flat;
    PieceTable pieces;
};

// After any edit the index holds the same lines as a fresh wrap of the new
// text, whether the old lines are met again soon (text with blanks) or not
// at all (a long word that every insertion shifts).
TEST_P(WrapIndexEditTest, EditGivesTheLinesOfAFreshWrap)
{
    const EditCase& edit = GetParam();
    const LineLayout layout = layoutOfWidth(61);
    for (std::string bytes : { valuesLine(400 * 1024) + "\n1; 2\n", digitsWithoutBlanks(2500 * 1024) }) {
        EditedText text(std::move(bytes));
        WrapIndex index;
        index.reset(text.pieces, layout);
        index.line(text.flat.size() / 3);
        const std::size_t pos = std::min(edit.pos, text.flat.size());
        const std::size_t removed = std::min(edit.removed, text.flat.size() - pos);
        text.replace(pos, removed, edit.inserted);
        index.replaced(pos, removed, edit.inserted.size());
        expectSameLines(index, text.flat, layout);
    }
}

// The same edits on an index that has wrapped only the start of the text,
// so that some of them fall beyond what is wrapped and others before it.
TEST_P(WrapIndexEditTest, EditOfAPartlyWrappedIndexGivesTheLinesOfAFreshWrap)
{
    const EditCase& edit = GetParam();
    const LineLayout layout = layoutOfWidth(61);
    for (std::string bytes : { valuesLine(1200 * 1024) + "\n1; 2\n", digitsWithoutBlanks(2500 * 1024) }) {
        EditedText text(std::move(bytes));
        WrapIndex index;
        index.reset(text.pieces, layout);
        index.line(40);
        ASSERT_FALSE(index.complete());
        ASSERT_LT(index.wrappedBytes(), text.flat.size() / 2);
        const std::size_t pos = std::min(edit.pos, text.flat.size());
        const std::size_t removed = std::min(edit.removed, text.flat.size() - pos);
        text.replace(pos, removed, edit.inserted);
        index.replaced(pos, removed, edit.inserted.size());
        expectSameLines(index, text.flat, layout);
    }
}

struct SmallEditCase {
    const char* label;
    std::string before; // the text the index was built on, if it differs
    std::string text;
    bool wrapFirst;     // whether a question wrapped the text before the edit
    std::size_t pos;
    std::size_t removed;
    std::string inserted;
};

// Edits of an index that holds no block yet (an empty text, or one nothing
// has asked about), or whose edit lies in a first block of fewer than the
// two lines it re-wraps from, give the lines of a fresh wrap.
TEST(WrapIndexTest, EditsOfAFewLinesOrNoneGiveTheLinesOfAFreshWrap)
{
    const SmallEditCase cases[] = {
        { "typing into an empty text", "", "", true, 0, 0, "ab\ncd" },
        { "typing into a text emptied after a long one", valuesLine(100 * 1024), "", true, 0, 0, "x" },
        { "an edit before any wrapping", "", "abc def\nghi", false, 5, 1, "" },
        { "an edit of a single line", "", "abc", true, 1, 1, "XYZ" },
        { "the second line of two", "", "abc\ndef", true, 5, 0, "\n" },
        { "removing the only line end", "", "\n", true, 0, 1, "" },
        { "removing everything", "", "ab\ncd\n", true, 0, 6, "" },
    };
    const LineLayout layout = layoutOfWidth(61);
    for (const SmallEditCase& c : cases) {
        SCOPED_TRACE(c.label);
        PieceTable pieces(c.before.empty() ? c.text : c.before);
        WrapIndex index;
        index.reset(pieces, layout);
        if (!c.before.empty()) {
            index.line(1000);
            pieces.assign(c.text);
            index.reset(pieces, layout);
        }
        if (c.wrapFirst)
            index.line(0);
        std::string flat = c.text;
        flat.replace(c.pos, c.removed, c.inserted);
        pieces.replace(c.pos, c.removed, std::string_view(c.inserted));
        index.replaced(c.pos, c.removed, c.inserted.size());
        expectSameLines(index, flat, layout);
        EXPECT_EQ(index.lineOf(flat.size()), freshStarts(flat, layout).size() - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, WrapIndexEditTest,
    testing::Values(
        EditCase { "InsertAtStart", 0, 0, "X" },
        EditCase { "DeleteAtStart", 0, 1, "" },
        EditCase { "JoinWords", 100, 1, "" },
        EditCase { "InsertLineFeed", 5000, 0, "\n" },
        EditCase { "AtBlockEdge", 32 * 1024, 3, "abc def" },
        EditCase { "AcrossBlocks", 1000, 200 * 1024, "" },
        EditCase { "LongInsert", 10, 0, std::string(50 * 1024, 'w') + " z" },
        EditCase { "BeyondWrappedPart", 2000 * 1024, 0, "; 7" },
        EditCase { "AtEnd", std::string::npos, 0, "\n" },
        EditCase { "Everything", 0, std::string::npos, "" }),
    [](const testing::TestParamInfo<EditCase>& param) { return std::string(param.param.label); });

}

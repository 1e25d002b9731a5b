#include "textview/ByteReader.h"
#include "textview/PieceTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string spansOf(const PieceTable& table, std::size_t from, std::size_t to)
{
    std::string bytes;
    table.forEachSpan(from, to, [&bytes](std::string_view span) {
        EXPECT_FALSE(span.empty());
        bytes += span;
    });
    return bytes;
}

// The table reads back as the string that took the same edits, whole, by
// range, by byte and through a reader going either way.
void expectSameBytes(const PieceTable& table, const std::string& model, std::mt19937& random)
{
    ASSERT_EQ(table.size(), model.size());
    ASSERT_EQ(table.copy(0, table.size()), model);
    if (model.empty())
        return;
    std::uniform_int_distribution<std::size_t> offsets(0, model.size() - 1);
    const std::size_t from = offsets(random);
    const std::size_t to = std::min(model.size(), from + offsets(random) % 5000);
    ASSERT_EQ(spansOf(table, from, to), model.substr(from, to - from));
    const ByteReader reader(table);
    for (std::size_t i = from; i < to; ++i)
        ASSERT_EQ(reader[i], model[i]) << i;
    for (std::size_t i = to; i-- > from;)
        ASSERT_EQ(reader[i], model[i]) << i;
    const std::size_t at = offsets(random);
    ASSERT_EQ(table.at(at), model[at]);
    const PieceTable::Span piece = table.pieceAt(at);
    ASSERT_LE(piece.start, at);
    ASSERT_LT(at, piece.start + piece.bytes.size());
    ASSERT_EQ(piece.bytes, model.substr(piece.start, piece.bytes.size()));
}

// Random edits of every kind, short and long, anywhere: typing and deleting
// runs, insertions large enough for an add buffer of their own, removals
// across many pieces, and emptying the text.
TEST(PieceTableTest, EditsReadBackAsTheSameEditsOfAString)
{
    std::mt19937 random(20261223);
    std::string model(200 * 1024, '\0');
    for (std::size_t i = 0; i < model.size(); ++i)
        model[i] = static_cast<char>('a' + i % 26);
    PieceTable table(model);
    std::size_t caret = 1000;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        std::uniform_int_distribution<std::size_t> anywhere(0, model.size());
        std::size_t pos = caret;
        std::size_t removed = 0;
        std::string inserted;
        switch (random() % 8) {
        case 0:
            pos = caret = anywhere(random);
            inserted = "x";
            break;
        case 1:
        case 2:
            inserted = std::string(1, static_cast<char>('A' + random() % 26));
            break;
        case 3:
            pos = caret > 0 ? caret - 1 : 0;
            removed = caret > 0 ? 1 : 0;
            break;
        case 4:
            removed = 1;
            break;
        case 5:
            pos = anywhere(random);
            removed = random() % 3000;
            inserted = std::string(random() % 3000, '#');
            break;
        case 6:
            pos = anywhere(random);
            inserted = std::string(4096 + random() % 20000, static_cast<char>('0' + step % 10));
            break;
        default:
            pos = anywhere(random);
            removed = random() % 20000;
            break;
        }
        pos = std::min(pos, model.size());
        removed = std::min(removed, model.size() - pos);
        model.replace(pos, removed, inserted);
        caret = pos + inserted.size();
        if (random() % 2)
            table.replace(pos, removed, std::move(inserted));
        else
            table.replace(pos, removed, std::string_view(inserted));
        ASSERT_NO_FATAL_FAILURE(expectSameBytes(table, model, random));
        if (step == 3000) {
            table.replace(0, model.size(), std::string_view());
            model.clear();
            ASSERT_NO_FATAL_FAILURE(expectSameBytes(table, model, random));
            EXPECT_EQ(table.pieceCount(), 0u);
            table.replace(0, 0, std::string_view("fresh"));
            model = "fresh";
        }
    }
}

// The text handed over is the text read back, not a copy of it, and an edit
// elsewhere leaves it so.
TEST(PieceTableTest, TakesOverTheTextWithoutACopy)
{
    std::string text(1 << 20, 'v');
    const char* bytes = text.data();
    PieceTable table(std::move(text));
    EXPECT_EQ(table.pieceAt(0).bytes.data(), bytes);
    table.replace(700000, 1, std::string_view("w"));
    EXPECT_EQ(table.pieceAt(0).bytes.data(), bytes);
    EXPECT_EQ(table.pieceAt(0).bytes.size(), 700000u);

    std::string next(1 << 20, 'n');
    const char* nextBytes = next.data();
    table.assign(std::move(next));
    EXPECT_EQ(table.pieceAt(0).bytes.data(), nextBytes);
    EXPECT_EQ(table.pieceCount(), 1u);
    EXPECT_EQ(table.copy(0, table.size()), std::string(1 << 20, 'n'));
}

TEST(PieceTableTest, ANewTableHasNoPieces)
{
    const PieceTable table;
    EXPECT_EQ(table.pieceCount(), 0u);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.depth(), 0u);
    EXPECT_EQ(PieceTable(std::string()).pieceCount(), 0u);
    EXPECT_EQ(PieceTable("abc").pieceCount(), 1u);
}

// Bytes inserted one at a time at separate places, each splitting a piece of
// the original text: the tree of many thousand pieces stays shallow, and
// reads back as the same edits of a string.
TEST(PieceTableTest, ThousandsOfPiecesStayBalanced)
{
    constexpr std::size_t kInserts = 6000;
    std::string model(2 * kInserts + 1, '.');
    PieceTable table(model);
    for (std::size_t i = kInserts; i > 0; --i) {
        const char byte = static_cast<char>('a' + i % 26);
        table.replace(2 * i, 0, std::string_view(&byte, 1));
        model.insert(2 * i, 1, byte);
    }
    EXPECT_EQ(table.copy(0, table.size()), model);
    EXPECT_EQ(table.pieceCount(), 2 * kInserts + 1);
    // A treap of n pieces is hardly ever deeper than 4 log2 n, 54 here; an
    // unbalanced one would be a list thousands deep.
    EXPECT_LE(table.depth(), 54u);
    const ByteReader reader(table);
    for (std::size_t i = 0; i < model.size(); i += 7)
        ASSERT_EQ(reader[i], model[i]) << i;
}

struct RunCase {
    const char* label;
    std::size_t pos;
    std::size_t removed;
    const char* inserted;
    // Where the next keystroke of the run goes.
    std::ptrdiff_t step;
};

// A long run of typing, backspacing or deleting at one place keeps the table
// to a few pieces: typing extends its piece while the add buffer has room.
TEST(PieceTableTest, ARunOfKeystrokesKeepsAFewPieces)
{
    const RunCase runs[] = {
        { "typing", 5000, 0, "t", 1 },
        { "backspaces", 150000, 1, "", -1 },
        { "deletes", 5000, 1, "", 0 },
    };
    for (const RunCase& run : runs) {
        SCOPED_TRACE(run.label);
        std::string model(200000, '.');
        PieceTable table(model);
        std::size_t pos = run.pos;
        for (int key = 0; key < 100000; ++key) {
            table.replace(pos, run.removed, std::string_view(run.inserted));
            model.replace(pos, run.removed, run.inserted);
            pos = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(pos) + run.step);
        }
        EXPECT_EQ(table.copy(0, table.size()), model);
        EXPECT_LE(table.pieceCount(), 4u);
    }
}

}

#include "ByteTextViewFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>
#include <utility>
#include <vector>

namespace {

// One long line of equal values, "0000000; 0000000; ...": each visual line
// holds as many values as fit in the view's width less its two 2-pixel
// margins, the blank after the last one hanging past the edge.
class LongLineTest : public ByteTextViewTest {
protected:
    static constexpr std::size_t kValues = 200000;
    static constexpr std::size_t kValueBytes = 9;

    LongLineTest()
    {
        std::string text;
        for (std::size_t i = 0; i < kValues; ++i)
            text += "0000000; ";
        m_view.setText(text);
    }

    // A line of n values has only n - 1 blanks inside the width, so one blank is added to the
    // width before dividing. With values 60 wide, blanks 4 and a width of 280, 284 / 64 gives 4:
    // four values take 252, five would take 316.
    std::size_t valuesPerLine() const
    {
        const QFontMetrics metrics(m_view.font());
        const int value = 7 * metrics.horizontalAdvance(QLatin1Char('0')) + metrics.horizontalAdvance(QLatin1Char(';'));
        const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
        const int width = m_view.viewport()->width() - 4;
        return static_cast<std::size_t>((width + blank) / (value + blank));
    }

    // Rounds down, so a row cut off by the bottom edge does not count: 190 pixels at 15 a line
    // give 12.
    int fullRows() const { return m_view.viewport()->height() / lineHeight(); }
};

TEST_F(LongLineTest, WrapsIntoLinesOfWholeValues)
{
    const std::size_t perLine = valuesPerLine();
    ASSERT_GT(perLine, 1u);
    press(Qt::CTRL | Qt::Key_End);
    const QScrollBar* bar = m_view.verticalScrollBar();
    // The bar counts lines and its maximum is the top line of the last page, so adding a page
    // gives the total. The division rounds up for a last line that is partly filled: 200000 values
    // at 7 a line make 28572 lines.
    EXPECT_EQ(static_cast<std::size_t>(bar->maximum() + bar->pageStep()), (kValues + perLine - 1) / perLine);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(LongLineTest, PaintsEveryVisibleLine)
{
    m_view.verticalScrollBar()->setValue(5000);
    const QImage image = paintedViewport();
    for (int row = 0; row < fullRows(); ++row)
        EXPECT_TRUE(rowHasInk(image, row)) << "row " << row;
}

TEST_F(LongLineTest, DragFromOneLineToTheNextSelectsAWholeLine)
{
    // Both ends of the drag sit at the left edge, halfway down the first and second rows, so the
    // selection is exactly one line: 36 bytes with 4 values a line.
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, {}, QPoint(1, lineHeight() / 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(1, lineHeight() * 1.5), m_view.viewport()->mapToGlobal(QPointF(1, 0)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.viewport(), &move);
    QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, {}, QPoint(1, lineHeight() * 3 / 2));
    EXPECT_EQ(m_view.selectionStart(), 0u);
    EXPECT_EQ(m_view.selectionEnd(), valuesPerLine() * kValueBytes);
}

// Page Down scrolls a page and takes the caret along to the same column.
TEST_F(LongLineTest, PageDownMovesViewAndCaretByAPage)
{
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 2 * fullRows());
    // The caret starts in column 0, so it lands on line starts: with 12 rows and 4 values a line,
    // two pages are 2 * 12 * 4 * 9 = 864 bytes.
    EXPECT_EQ(m_view.selectionEnd(), 2 * static_cast<std::size_t>(fullRows()) * valuesPerLine() * kValueBytes);
    press(Qt::Key_PageUp);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), fullRows());
}

// A narrower view wraps again and keeps the byte at its top left in view.
TEST_F(LongLineTest, ResizeKeepsTheTopByteInView)
{
    m_view.verticalScrollBar()->setValue(5000);
    // A click at the left edge of the top row puts the caret on that row's first byte, which tells
    // the test what the view shows at its top.
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, QPoint(0, 1));
    const std::size_t topByte = m_view.selectionStart();
    ASSERT_GT(topByte, 0u);

    m_view.resize(200, 200);
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, QPoint(0, 1));
    EXPECT_LE(m_view.selectionStart(), topByte);
    // valuesPerLine() is measured anew after the resize, so the limit is one line of the narrower
    // view.
    EXPECT_LT(topByte - m_view.selectionStart(), valuesPerLine() * kValueBytes);
    EXPECT_GT(m_view.verticalScrollBar()->value(), 5000);
}

TEST_F(LongLineTest, WheelScrolls)
{
    // An angle delta of -120 is one wheel notch down.
    QWheelEvent wheel(QPointF(10, 10), m_view.viewport()->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view.viewport(), &wheel);
    EXPECT_GT(m_view.verticalScrollBar()->value(), 0);
}

// Typing at several places cuts the text into pieces; the view paints,
// copies and moves through them as through the same text set whole.
TEST_F(ByteTextViewTest, AnEditedTextWorksAsTheSameTextSetWhole)
{
    std::string expected = "one two three\nfour five six";
    m_view.setText(expected);
    // Each position counts in the text as the edits before it left it. The result is ">one, two
    // xyzthree", a line break and "four five !six", 33 bytes.
    const std::pair<std::size_t, const char*> edits[] = { { 3, "," }, { 0, ">" }, { 10, "xyz" }, { 29, "!" } };
    for (const auto& [at, typed] : edits) {
        m_view.setSelection(at, at);
        type(QString::fromLatin1(typed));
        expected.insert(at, typed);
    }
    ASSERT_EQ(m_view.text(), expected);

    // Replays one fixed series of caret moves from the start and records where each ends, so that
    // the edited text and the same text set whole can be compared.
    const auto walk = [this] {
        std::vector<std::size_t> carets;
        m_view.setSelection(0, 0);
        const QKeyCombination keys[] = { Qt::CTRL | Qt::Key_Right, Qt::CTRL | Qt::Key_Right, Qt::Key_End, Qt::Key_Down,
            Qt::CTRL | Qt::Key_Left, Qt::Key_Left, Qt::Key_Home };
        for (QKeyCombination key : keys) {
            press(key);
            carets.push_back(m_view.selectionEnd());
        }
        return carets;
    };
    const std::vector<std::size_t> editedWalk = walk();
    m_view.setSelection(2, 22);
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(expected.substr(2, 20)));
    EXPECT_EQ(m_view.textRange(2, 22), expected.substr(2, 20));
    const QImage edited = paintedViewport();

    m_view.setText(expected);
    EXPECT_EQ(walk(), editedWalk);
    m_view.setSelection(2, 22);
    EXPECT_EQ(paintedViewport(), edited);
}

struct CaretCase {
    const char* text;
    std::size_t caret;
};

// The caret is a column of text colour the height of a line, wherever it
// stands, the very end of the text and an empty last line included.
TEST_F(ByteTextViewTest, PaintsTheCaretWhereItStands)
{
    m_view.activateWindow();
    m_view.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_view.hasFocus(); }));
    const CaretCase cases[] = { { "ab", 1 }, { "ab", 2 }, { "ab\ncd", 5 }, { "ab\n", 3 }, { "", 0 } };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.caret);
        m_view.setText(c.text);
        m_view.setSelection(c.caret, c.caret);
        const QRect caret = m_view.caretRect().translated(-m_view.viewport()->pos());
        ASSERT_EQ(caret.height(), lineHeight());
        const QImage image = paintedViewport();
        const QRgb ink = m_view.palette().text().color().rgb();
        int inked = 0;
        for (int y = caret.top(); y <= caret.bottom(); ++y)
            inked += image.pixel(caret.left(), y) == ink ? 1 : 0;
        EXPECT_EQ(inked, lineHeight());
    }
}

struct SelectionPaintCase {
    const char* label;
    std::size_t anchor;
    std::size_t caret;
};

// With a highlight in the colours of the rest, a selection paints exactly
// the pixels of no selection: every byte before, inside and after it is
// drawn once, where it belongs.
TEST_F(ByteTextViewTest, ASelectionPaintsEveryByteInItsPlace)
{
    QPalette palette = m_view.palette();
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    m_view.setPalette(palette);
    m_view.setText("hello world\nsecond line\nthird");
    m_view.setSelection(0, 0);
    const QImage unselected = paintedViewport();
    ASSERT_TRUE(rowHasInk(unselected, 2));
    const SelectionPaintCase cases[] = {
        { "inside a line", 2, 7 },
        { "from a line's start", 12, 18 },
        { "to a line's end", 6, 11 },
        { "across a line end", 8, 15 },
        { "backwards across two line ends", 28, 3 },
        { "everything", 0, 30 },
    };
    for (const SelectionPaintCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setSelection(c.anchor, c.caret);
        EXPECT_EQ(paintedViewport(), unselected);
    }
}

// A line exactly as wide as the view less its margins is one line, its last
// glyph painted; a pixel narrower, the view wraps its last byte.
TEST_F(ByteTextViewTest, ALineAsWideAsTheViewLessItsMarginsFits)
{
    m_view.setText("m");
    m_view.setSelection(1, 1);
    const int advance = m_view.caretRect().left() - m_view.viewport()->pos().x() - 2;
    ASSERT_GT(advance, 2);
    const int room = m_view.viewport()->width() - 4;
    const int count = room / advance;
    m_view.resize(m_view.width() - (room - count * advance), m_view.height());
    ASSERT_EQ(m_view.viewport()->width() - 4, count * advance);
    m_view.setText(std::string(static_cast<std::size_t>(count), 'm'));
    m_view.setSelection(static_cast<std::size_t>(count), static_cast<std::size_t>(count));
    EXPECT_EQ(m_view.caretRect().top(), m_view.viewport()->pos().y());
    const QImage image = paintedViewport();
    EXPECT_FALSE(rowHasInk(image, 1));
    const QRgb background = m_view.palette().base().color().rgb();
    bool lastGlyphInked = false;
    for (int y = 0; y < lineHeight(); ++y)
        lastGlyphInked = lastGlyphInked || image.pixel(2 + count * advance - advance / 2, y) != background;
    EXPECT_TRUE(lastGlyphInked);

    m_view.resize(m_view.width() - 1, m_view.height());
    m_view.setSelection(static_cast<std::size_t>(count), static_cast<std::size_t>(count));
    EXPECT_EQ(m_view.caretRect().top(), m_view.viewport()->pos().y() + lineHeight());
    EXPECT_TRUE(rowHasInk(paintedViewport(), 1));
}

TEST_F(ByteTextViewTest, EmptyViewPaintsNoText)
{
    m_view.setText("");
    EXPECT_FALSE(rowHasInk(paintedViewport(), 0));
    // Shows that rowHasInk does notice text, without which the check above would prove little.
    m_view.setText("x");
    EXPECT_TRUE(rowHasInk(paintedViewport(), 0));
}

}

/*
 * Drives a ByteTextView with key, mouse and clipboard input and checks the bytes and selection it
 * ends up with. Tests on the fixture share m_view and the edit counter m_edits, so each sets its
 * own text first, and then its selection where the starting caret matters. Positions are byte
 * offsets, so a CR LF pair counts as two. The Enter and Escape test builds its own window, because
 * it checks what a parent widget receives.
 */
#include "ByteTextViewFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

std::string bytesOneTo255()
{
    std::string bytes;
    // The counter is an int because an unsigned char could never reach 256 and the loop would not
    // end. Zero is left out since the view's text stops at a NUL.
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    return bytes;
}

TEST_F(ByteTextViewTest, EveryByteReadsBackAndTheTextEndsAtItsFirstNul)
{
    m_view.setText(bytesOneTo255());
    EXPECT_EQ(m_view.text(), bytesOneTo255());
    // The explicit length 5 puts the NUL and "cd" into the string. Built from the literal alone it
    // would already end at "ab", and the view's own cut would go untested.
    m_view.setText(std::string("ab\0cd", 5));
    EXPECT_EQ(m_view.text(), "ab");
    EXPECT_EQ(m_edits, 0);
}

// A text moved into the view is kept as it is: its bytes are not copied.
TEST_F(ByteTextViewTest, TakesOverAMovedText)
{
    // One MiB lies far beyond any small-string buffer, so a move hands over the heap block and the
    // address taken below stays comparable. A short string's characters would move to a new
    // address.
    std::string text(std::size_t { 1 } << 20, 'v');
    const char* bytes = text.data();
    m_view.setText(std::move(text));
    EXPECT_EQ(m_view.content().pieceAt(0).bytes.data(), bytes);
    EXPECT_EQ(m_view.textLength(), std::size_t { 1 } << 20);
}

// The clipboard carries the bytes as Latin-1 text, both ways.
TEST_F(ByteTextViewTest, ClipboardHoldsTheBytesAsLatin1)
{
    m_view.setText(bytesOneTo255());
    press(Qt::CTRL | Qt::Key_A);
    press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(bytesOneTo255()));

    // The cut relies on the selection surviving the copy. It comes after the clipboard check
    // because it writes the clipboard again.
    press(Qt::CTRL | Qt::Key_X);
    EXPECT_EQ(m_view.text(), "");
    press(Qt::CTRL | Qt::Key_V);
    // The second paste follows the first without replacing it, giving 510 bytes, so a paste must
    // leave a bare caret at its end.
    press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(m_view.text(), bytesOneTo255() + bytesOneTo255());

    // U+20AC has no Latin-1 byte, so it arrives as a single "?".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\u20ACb"));
    m_view.setText("");
    press(Qt::CTRL | Qt::Key_V);
    EXPECT_EQ(m_view.text(), "a?b");
}

// A row selects from anchor to caret, presses keys, then types typed; either may be empty. Equal
// anchor and caret mean a bare caret.
struct KeyCase {
    const char* label;
    std::string text;
    std::size_t anchor;
    std::size_t caret;
    std::vector<QKeyCombination> keys;
    QString typed;
    std::string result;
    std::size_t selectionStart;
    std::size_t selectionEnd;
};

TEST_F(ByteTextViewTest, KeysEditAndSelect)
{
    // In "up keeps the column", offset 6 is column 2 of the line starting at 4, so Up lands on 2.
    const KeyCase cases[] = {
        { "typing inserts at the caret", "hello world", 5, 5, {}, "X", "helloX world", 6, 6 },
        { "typing replaces the selection", "hello world", 0, 5, {}, "bye", "bye world", 3, 3 },
        { "typing Latin-1", "", 0, 0, {}, QString::fromUtf8("\u00E9\u00FF"), "\xE9\xFF", 2, 2 },
        { "backspace", "hello", 3, 3, { Qt::Key_Backspace }, "", "helo", 2, 2 },
        { "backspace takes a CR LF pair", "ab\r\ncd", 4, 4, { Qt::Key_Backspace }, "", "abcd", 2, 2 },
        { "backspace at the start", "ab", 0, 0, { Qt::Key_Backspace }, "", "ab", 0, 0 },
        { "delete", "hello", 1, 1, { Qt::Key_Delete }, "", "hllo", 1, 1 },
        { "delete at the end", "ab", 2, 2, { Qt::Key_Delete }, "", "ab", 2, 2 },
        { "shift selects, delete removes", "hello world", 0, 0,
            { Qt::SHIFT | Qt::Key_Right, Qt::SHIFT | Qt::Key_Right, Qt::Key_Delete }, "", "llo world", 0, 0 },
        { "word right, then select to the end", "hello world", 0, 0,
            { Qt::CTRL | Qt::Key_Right, Qt::SHIFT | Qt::Key_End }, "", "hello world", 6, 11 },
        { "left collapses a selection", "hello", 1, 4, { Qt::Key_Left }, "", "hello", 1, 1 },
        { "right over a CR LF pair", "a\r\nb", 1, 1, { Qt::Key_Right }, "", "a\r\nb", 3, 3 },
        { "word left over leading blanks", "  ab", 2, 2, { Qt::CTRL | Qt::Key_Left }, "", "  ab", 0, 0 },
        { "up keeps the column", "abc\ndef", 6, 6, { Qt::Key_Up }, "", "abc\ndef", 2, 2 },
        { "home of the second line", "abc\ndef", 6, 6, { Qt::SHIFT | Qt::Key_Home }, "", "abc\ndef", 4, 6 },
        { "select all", "abc\ndef", 1, 1, { Qt::CTRL | Qt::Key_A }, "", "abc\ndef", 0, 7 },
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setText(c.text);
        m_view.setSelection(c.anchor, c.caret);
        // Cleared after the setup, so that only the row's own input counts.
        m_edits = 0;
        for (QKeyCombination key : c.keys)
            press(key);
        type(c.typed);
        EXPECT_EQ(m_view.text(), c.result);
        EXPECT_EQ(m_view.selectionStart(), c.selectionStart);
        EXPECT_EQ(m_view.selectionEnd(), c.selectionEnd);
        // Input that changes nothing, such as a backspace at offset 0, must not report an edit
        // either.
        EXPECT_EQ(m_edits > 0, c.result != c.text);
    }
}

TEST_F(ByteTextViewTest, ReadOnlyViewCopiesButDoesNotChange)
{
    m_view.setText("hello");
    m_view.setReadOnly(true);
    m_view.setSelection(1, 3);
    press(Qt::CTRL | Qt::Key_C);
    // The bare keys are wrapped because a braced list needs one element type, and Qt::CTRL | key
    // already gives a QKeyCombination.
    for (QKeyCombination key : { QKeyCombination(Qt::Key_Backspace), QKeyCombination(Qt::Key_Delete), Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_V })
        press(key);
    type("abc");
    EXPECT_EQ(m_view.text(), "hello");
    EXPECT_EQ(m_edits, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "el");
    // Navigation still works when read-only: End drops the selection 1 to 3 and puts the caret at
    // 5.
    press(Qt::Key_End);
    EXPECT_EQ(m_view.selectionStart(), 5u);
}

// A window that records the keys its children leave to it.
class KeySink : public QWidget {
public:
    std::vector<int> keys;

protected:
    // The base handler is not called, so the event stays accepted and goes no further up.
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

TEST(ByteTextViewKeysTest, EnterAndEscapeGoToTheWindow)
{
    KeySink window;
    auto* view = new ByteTextView(&window);
    view->setText("ab");
    view->setSelection(1, 1);
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }) {
        // The events carry the control characters a keyboard sends, so a view that inserted event
        // text blindly would alter "ab".
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Escape ? "\x1b" : "\r");
        QCoreApplication::sendEvent(view, &event);
    }
    EXPECT_EQ(window.keys, (std::vector<int> { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape }));
    EXPECT_EQ(view->text(), "ab");
}

TEST_F(ByteTextViewTest, MouseDragSelects)
{
    m_view.setText("hello world\nsecond line");
    QTest::mousePress(m_view.viewport(), Qt::LeftButton, {}, QPoint(0, lineHeight() / 2));
    // The move names no causing button but lists the left one as held, which marks it as a drag.
    // Its point is the start of the second line, offset 12, just after "hello world\n".
    QMouseEvent move(QEvent::MouseMove, QPointF(0, lineHeight() * 1.5), m_view.viewport()->mapToGlobal(QPointF(0, 0)),
        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.viewport(), &move);
    QTest::mouseRelease(m_view.viewport(), Qt::LeftButton, {}, QPoint(0, lineHeight() * 3 / 2));
    EXPECT_EQ(m_view.selectionStart(), 0u);
    EXPECT_EQ(m_view.selectionEnd(), 12u);
}

}

// The view's one level of undo: Ctrl+Z takes back the last edit, with what
// it removed selected again, and a second Ctrl+Z makes the edit again.

#include "ByteTextViewFixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

namespace {

struct UndoCase {
    const char* label;
    std::string text;
    std::size_t anchor;
    std::size_t caret;
    std::function<void()> edit;
    std::string edited;
    // After one undo: the text and what is selected.
    std::string undone;
    std::size_t undoneStart;
    std::size_t undoneEnd;
    // After a second undo.
    std::size_t redoneStart;
    std::size_t redoneEnd;
};

TEST_F(ByteTextViewTest, UndoTakesBackTheLastEditAndASecondUndoRedoesIt)
{
    const auto keys = [this](std::vector<QKeyCombination> list) {
        return [this, list] {
            for (QKeyCombination key : list)
                press(key);
        };
    };
    const auto typing = [this](const char* text) { return [this, text] { type(QString::fromLatin1(text)); }; };
    const UndoCase cases[] = {
        { "a run of typing is one edit", "hello", 5, 5, typing(" world"), "hello world", "hello", 5, 5, 5, 11 },
        { "typing over a selection", "hello world", 0, 5, typing("bye"), "bye world", "hello world", 0, 5, 0, 3 },
        { "a run of backspaces", "hello", 5, 5, keys({ Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace }),
          "he", "hello", 2, 5, 2, 2 },
        { "a backspace over a CR LF pair", "ab\r\ncd", 4, 4, keys({ Qt::Key_Backspace }), "abcd", "ab\r\ncd", 2, 4, 2, 2 },
        { "a run of deletes", "hello", 0, 0, keys({ Qt::Key_Delete, Qt::Key_Delete }), "llo", "hello", 0, 2, 0, 0 },
        { "a delete of a selection", "hello", 1, 4, keys({ Qt::Key_Delete }), "ho", "hello", 1, 4, 1, 1 },
        { "a cut", "hello world", 0, 6, keys({ Qt::CTRL | Qt::Key_X }), "world", "hello world", 0, 6, 0, 0 },
        { "a paste", "ab", 1, 1, [this] {
              QGuiApplication::clipboard()->setText("XY");
              press(Qt::CTRL | Qt::Key_V);
          },
          "aXYb", "ab", 1, 1, 1, 3 },
        // Long enough for the text to keep it as it is, and to take it back
        // so again on the second undo.
        { "a long paste", "ab", 1, 1, [this] {
              QGuiApplication::clipboard()->setText(QString(5000, QLatin1Char('L')));
              press(Qt::CTRL | Qt::Key_V);
          },
          "a" + std::string(5000, 'L') + "b", "ab", 1, 1, 1, 5001 },
        { "moving the caret ends a run of typing", "ab", 2, 2, [this] {
              type("c");
              press(Qt::Key_Left);
              press(Qt::Key_Right);
              type("d");
          },
          "abcd", "abc", 3, 3, 3, 4 },
        { "only the last edit of several", "ab", 2, 2, [this] {
              type("c");
              press(Qt::Key_Backspace);
          },
          "ab", "abc", 2, 3, 2, 2 },
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setText(c.text);
        m_view.setSelection(c.anchor, c.caret);
        EXPECT_FALSE(m_view.canUndo());
        c.edit();
        ASSERT_EQ(m_view.text(), c.edited);
        EXPECT_TRUE(m_view.canUndo());

        m_edits = 0;
        press(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(m_view.text(), c.undone);
        EXPECT_EQ(m_view.selectionStart(), c.undoneStart);
        EXPECT_EQ(m_view.selectionEnd(), c.undoneEnd);
        EXPECT_EQ(m_edits, 1);

        press(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(m_view.text(), c.edited);
        EXPECT_EQ(m_view.selectionStart(), c.redoneStart);
        EXPECT_EQ(m_view.selectionEnd(), c.redoneEnd);
        EXPECT_TRUE(m_view.canUndo());
    }
}

// Undo and typing go on from each other's results: the lines stay wrapped
// right after an undo, so the caret moves through the restored text.
TEST_F(ByteTextViewTest, EditsAfterAnUndoStartAFreshRecord)
{
    m_view.setText("one\ntwo");
    m_view.setSelection(0, 7);
    press(Qt::Key_Delete);
    press(Qt::CTRL | Qt::Key_Z);
    ASSERT_EQ(m_view.text(), "one\ntwo");
    press(Qt::Key_Down);
    type("!");
    EXPECT_EQ(m_view.text(), "one\ntwo!");
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(m_view.text(), "one\ntwo");
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(m_view.text(), "one\ntwo!");
}

struct NewViewCase {
    const char* label;
    std::function<void()> steps;
    // After each of three undos in turn.
    std::vector<std::string> undone;
    // Whether a fourth could still undo something.
    bool canUndoAfter;
};

// A new view of a document (replaceText) keeps an edited text for undo, and
// an edit made after it takes the kept text's place: an undo then takes back
// that edit, not the new view.
TEST_F(ByteTextViewTest, ANewViewKeepsTheEditedTextUntilTheNextEdit)
{
    const auto typeAtEnd = [this](const char* text) {
        m_view.setSelection(m_view.textLength(), m_view.textLength());
        type(QString::fromLatin1(text));
    };
    const NewViewCase cases[] = {
        { "an edited text", [&] {
              typeAtEnd("!");
              m_view.replaceText("view");
          },
          { "text!", "view", "text!" }, true },
        { "a text not edited", [&] { m_view.replaceText("view"); }, { "view", "view", "view" }, false },
        { "an empty view on the way keeps what was kept", [&] {
              typeAtEnd("!");
              m_view.replaceText("");
              m_view.replaceText("view");
          },
          { "text!", "view", "text!" }, true },
        { "typing after the new view", [&] {
              typeAtEnd("!");
              m_view.replaceText("view");
              typeAtEnd("?");
          },
          { "view", "view?", "view" }, true },
        { "typing after the undo of a new view", [&] {
              typeAtEnd("!");
              m_view.replaceText("view");
              press(Qt::CTRL | Qt::Key_Z);
              typeAtEnd("?");
          },
          { "text!", "text!?", "text!" }, true },
    };
    for (const NewViewCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setText("text");
        c.steps();
        for (const std::string& undone : c.undone) {
            press(Qt::CTRL | Qt::Key_Z);
            ASSERT_EQ(m_view.text(), undone);
        }
        EXPECT_EQ(m_view.canUndo(), c.canUndoAfter);
    }
}

// A new text cannot be undone, nor the edits made before it; a read-only
// view undoes nothing.
TEST_F(ByteTextViewTest, ANewTextOrReadOnlyLeavesNothingToUndo)
{
    m_view.setText("ab");
    m_view.setSelection(2, 2);
    type("c");
    m_view.setText("new");
    EXPECT_FALSE(m_view.canUndo());
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(m_view.text(), "new");

    m_view.setSelection(3, 3);
    type("s");
    m_view.setReadOnly(true);
    EXPECT_FALSE(m_view.canUndo());
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(m_view.text(), "news");
}

}

// The primary selection: what the user selects is offered at once, read only
// when asked for and kept as it was once the text changes; a middle click
// pastes what is offered.

#include "ByteTextViewFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class PrimarySelectionTest : public ByteTextViewTest {
protected:
    // Where a click puts the caret at offset, on the first line.
    QPoint pointAt(std::size_t offset)
    {
        const std::size_t anchor = m_view.selectionStart();
        const std::size_t caret = m_view.selectionEnd();
        m_view.setSelection(offset, offset);
        const QPoint point = m_view.caretRect().topLeft() - m_view.viewport()->pos() + QPoint(0, lineHeight() / 2);
        m_view.setSelection(anchor, caret);
        return point;
    }

    void dragOnFirstLine(Qt::MouseButton button, QPoint from, QPoint to)
    {
        QTest::mousePress(m_view.viewport(), button, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), m_view.viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
            button, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &move);
        QTest::mouseRelease(m_view.viewport(), button, {}, to);
    }

    std::optional<QString> offered() const
    {
        if (!m_primary.offered())
            return std::nullopt;
        return m_primary.offered()->text();
    }
};

struct OfferCase {
    const char* label;
    std::string text;
    std::function<void()> select;
    QString offered;
    std::size_t selectionStart;
    std::size_t selectionEnd;
};

TEST_F(PrimarySelectionTest, WhatIsSelectedIsOffered)
{
    const OfferCase cases[] = {
        { "shift and arrows", "abc", [this] {
              m_view.setSelection(1, 1);
              press(Qt::SHIFT | Qt::Key_Right);
              press(Qt::SHIFT | Qt::Key_Right);
          },
          "bc", 1, 3 },
        { "select all", "ab\ncd", [this] { press(Qt::CTRL | Qt::Key_A); }, "ab\ncd", 0, 5 },
        { "a drag", "hello world", [this] { dragOnFirstLine(Qt::LeftButton, pointAt(2), pointAt(7)); }, "llo w", 2, 7 },
        { "a double click on the middle word", "one two three",
          [this] { QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, {}, pointAt(5)); }, "two", 4, 7 },
        { "a double click on the last word", "one two",
          [this] { QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, {}, pointAt(6)); }, "two", 4, 7 },
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setText(c.text);
        ASSERT_EQ(offered(), std::nullopt);
        c.select();
        EXPECT_EQ(offered(), c.offered);
        // Plain text, and nothing else.
        ASSERT_NE(m_primary.offered(), nullptr);
        EXPECT_EQ(m_primary.offered()->formats(), QStringList { "text/plain" });
        EXPECT_TRUE(m_primary.offered()->data("text/html").isEmpty());
        EXPECT_EQ(m_view.selectionStart(), c.selectionStart);
        EXPECT_EQ(m_view.selectionEnd(), c.selectionEnd);
    }
}

// A double click past the end of the text selects nothing, so offers nothing.
TEST_F(PrimarySelectionTest, ADoubleClickPastTheEndSelectsNothing)
{
    m_view.setText("one two.");
    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, {}, pointAt(8) + QPoint(40, 0));
    EXPECT_FALSE(m_view.hasSelection());
    EXPECT_EQ(m_view.selectionEnd(), 8u);
    EXPECT_EQ(offered(), std::nullopt);
}

struct Step {
    std::function<void()> action;
    std::string text;
    // What another program reads after the step; nothing when withdrawn.
    std::optional<QString> offered;
};

struct KeepCase {
    const char* label;
    std::function<void()> prepare;
    std::vector<Step> steps;
};

// "bc" offered out of a text, then the text edited: the offer gives the
// bytes selected when it was made, read before the first change.
TEST_F(PrimarySelectionTest, AnOfferKeepsItsBytesThroughEditsAndUndo)
{
    const auto selectBC = [this](std::size_t at) {
        m_view.setSelection(at, at);
        press(Qt::SHIFT | Qt::Key_Right);
        press(Qt::SHIFT | Qt::Key_Right);
    };
    const auto typing = [this](const char* text) { return [this, text] { type(QString::fromLatin1(text)); }; };
    const auto undo = [this] { press(Qt::CTRL | Qt::Key_Z); };
    const KeepCase cases[] = {
        { "two edits, then an undo", [&] {
              m_view.setText("abc");
              selectBC(1);
          },
          { { typing("X"), "aX", "bc" }, { typing("Y"), "aXY", "bc" }, { undo, "abc", "bc" } } },
        { "an undo first", [&] {
              m_view.setText("abc");
              type("Z");
              selectBC(2);
          },
          { { undo, "abc", "bc" }, { typing("Q"), "Qabc", "bc" } } },
        { "a delete after a move", [&] {
              m_view.setText("abcd");
              selectBC(1);
          },
          { { [this] { press(Qt::Key_Home); }, "abcd", "bc" }, { [this] { press(Qt::Key_Delete); }, "bcd", "bc" } } },
        { "a new text", [&] {
              m_view.setText("abc");
              selectBC(1);
          },
          { { [this] { m_view.setText("xyz"); }, "xyz", std::nullopt } } },
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.label);
        c.prepare();
        ASSERT_EQ(offered(), "bc");
        for (const Step& step : c.steps) {
            step.action();
            ASSERT_EQ(m_view.text(), step.text);
            EXPECT_EQ(offered(), step.offered) << "after the text became " << step.text;
        }
    }
}

struct MiddleClickCase {
    const char* label;
    bool readOnly;
    bool supported;
    QString elsewhere; // what another program offers
    std::string text;
};

// A middle click puts what is offered in at the click and leaves the
// selection's text alone, unless the view is read-only or there is no
// primary selection.
TEST_F(PrimarySelectionTest, MiddleClickPastesWhatIsOfferedAtTheClick)
{
    const MiddleClickCase cases[] = {
        { "pastes", false, true, "XY", "hello XYworld" },
        { "Latin-1 and a replacement", false, true, QString::fromUtf8("\u00E9\u20AC"), "hello \xE9?world" },
        { "read-only", true, true, "XY", "hello world" },
        { "no primary selection", false, false, "XY", "hello world" },
        { "nothing offered", false, true, "", "hello world" },
    };
    for (const MiddleClickCase& c : cases) {
        SCOPED_TRACE(c.label);
        m_view.setText("hello world");
        m_view.setReadOnly(c.readOnly);
        m_primary.supported = c.supported;
        m_view.setSelection(0, 5);
        m_primary.offerText(c.elsewhere);
        m_edits = 0;
        QTest::mouseClick(m_view.viewport(), Qt::MiddleButton, {}, pointAt(6));
        EXPECT_EQ(m_view.text(), c.text);
        EXPECT_EQ(m_edits, c.text == "hello world" ? 0 : 1);
    }
}

// Only the left button selects: a middle-button drag in a view that has
// seen no click selects nothing.
TEST_F(PrimarySelectionTest, AMiddleButtonDragSelectsNothing)
{
    m_view.setText("hello world");
    dragOnFirstLine(Qt::MiddleButton, pointAt(1), pointAt(9));
    EXPECT_FALSE(m_view.hasSelection());
    EXPECT_EQ(offered(), std::nullopt);
}

}

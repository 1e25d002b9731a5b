// Window text is 8-bit: every byte from 1 to 255 shows as one Latin-1
// character and reads back unchanged, and the text ends at its first NUL.

#include "CoreTestKit.h"

#include <winsys/CEdit.h>

#include <QAbstractButton>
#include <QLabel>

#include <string>

namespace {

using coretest::widgetOf;

std::string everyByte()
{
    std::string bytes;
    for (int b = 1; b <= 255; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::string textOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.str();
}

class WindowTextTest : public testing::Test {
protected:
    WindowTextTest()
    {
        EXPECT_TRUE(dialog.Create(coretest::kRadioDialogId));
        EXPECT_TRUE(label.Create("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 50, 10), &dialog, 200));
        EXPECT_TRUE(plain.Create(coretest::plainClass("CoreTextWindow"), "", WS_CHILD, CRect(0, 0, 5, 5), &dialog, 201));
    }

    CDialog dialog { coretest::kRadioDialogId };
    CWnd label;
    CWnd plain;
};

struct TextCase {
    const char* name;
    CWnd* window;
    // What the widget shows, for windows whose widget shows the text.
    std::function<QString(QWidget*)> shown;
};

TEST_F(WindowTextTest, EveryByteRoundTripsAndShowsAsOneCharacter)
{
    const auto button = [](QWidget* w) { return static_cast<QAbstractButton*>(w)->text(); };
    const std::vector<TextCase> cases = {
        { "dialog caption", &dialog, [](QWidget* w) { return w->windowTitle(); } },
        { "push button", dialog.GetDlgItem(IDOK), button },
        { "radio button", dialog.GetDlgItem(101), button },
        { "static text", &label, [](QWidget* w) { return static_cast<QLabel*>(w)->text(); } },
        { "edit control", dialog.GetDlgItem(1000), nullptr },
        { "window of a registered class", &plain, nullptr },
    };
    const std::string bytes = everyByte();
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.window, nullptr);
        c.window->SetWindowText(bytes.c_str());
        EXPECT_EQ(textOf(*c.window), bytes);
        EXPECT_EQ(c.window->GetWindowTextLength(), 255);
        if (c.shown) {
            const QString shown = c.shown(widgetOf(c.window));
            ASSERT_EQ(shown.size(), 255);
            for (int b = 1; b <= 255; ++b)
                EXPECT_EQ(shown[b - 1].unicode(), b);
        }
    }
}

TEST_F(WindowTextTest, TextEndsAtTheFirstNul)
{
    static const char kText[] = "before\0after";
    for (CWnd* window : { static_cast<CWnd*>(&dialog), dialog.GetDlgItem(IDOK), dialog.GetDlgItem(1000), &label }) {
        window->SetWindowText(kText);
        EXPECT_EQ(textOf(*window), "before");
    }
    EXPECT_EQ(CString(kText).GetLength(), 6);
    EXPECT_EQ(CString(kText, sizeof kText - 1).GetLength(), 12);
}

// A text handed over as a string reads as the same text set as a C string:
// every byte up to the first NUL, in place of the text before. Any control
// takes it; an edit control keeps the string itself.
TEST_F(WindowTextTest, HandedOverTextEndsAtTheFirstNul)
{
    const std::string bytes = everyByte();
    for (UINT id : { 1000u, static_cast<UINT>(IDOK) }) {
        SCOPED_TRACE(id);
        CEdit control;
        ASSERT_TRUE(control.SubclassDlgItem(id, &dialog));
        control.SetWindowText("a longer text than the one after it");
        EXPECT_TRUE(control.SetText(bytes + std::string("\0after", 6)));
        EXPECT_EQ(textOf(control), bytes);
        EXPECT_EQ(control.GetWindowTextLength(), 255);
        EXPECT_TRUE(control.SetText("short"));
        EXPECT_EQ(textOf(control), "short");
        control.Detach();
    }
}

TEST_F(WindowTextTest, GetWindowTextCutsToTheBuffer)
{
    dialog.GetDlgItem(IDOK)->SetWindowText("Accept");
    char buffer[4] = { 'x', 'x', 'x', 'x' };
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetWindowText(buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Acc");
    EXPECT_EQ(dialog.GetDlgItem(IDOK)->GetWindowText(buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
}

}

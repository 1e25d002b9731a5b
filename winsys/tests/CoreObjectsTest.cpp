// The small objects of the class library: strings and string resources,
// run-time class information, and the busy cursor.

#include <winsys/CDialog.h>
#include <winsys/CEdit.h>
#include <winsys/CString.h>
#include <winsys/CWaitCursor.h>
#include <winsys/StringTable.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>

#include <cstring>

namespace {

// Constructing these objects makes the ids known before any test runs. No string is given for
// 9402, which the first test uses as the id that cannot be found.
const winsys::StringResource about(9400, "&About Corvane_demo...");
const winsys::StringResource empty(9401, "");

TEST(CString, LoadsStringResources)
{
    CString text("old");
    EXPECT_TRUE(text.LoadString(9400));
    EXPECT_EQ(text, "&About Corvane_demo...");
    EXPECT_TRUE(text.LoadString(9401));
    EXPECT_TRUE(text.IsEmpty());
    // Text is put back first, so the next check shows that a failed load clears the string rather
    // than finding it empty already.
    text = "old";
    EXPECT_FALSE(text.LoadString(9402));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, KeepsBytesAndJoins)
{
    // The space ends the escape \x80, so the literal holds four bytes: FF, 80, a space and z.
    const CString high("\xFF\x80 z");
    EXPECT_EQ(high.GetLength(), 4);
    // Where char is signed the byte reads as -1, so it is cast before it is compared with 255.
    EXPECT_EQ(static_cast<unsigned char>(high[0]), 0xFF);
    EXPECT_EQ(CString("ab") + "cd" + CString("ef"), "abcdef");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_EQ(CString(nullptr), "");

    CString buffer;
    std::strcpy(buffer.GetBuffer(10), "abc");
    // The length is taken from the terminating null that strcpy wrote: 3, not the 10 asked for.
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer, "abc");
    EXPECT_EQ(buffer.GetLength(), 3);
}

class CMyView : public CEdit {
    DECLARE_DYNAMIC(CMyView)
};
IMPLEMENT_DYNAMIC(CMyView, CEdit)

TEST(RuntimeClass, KnowsTheNameAndTheBases)
{
    const CMyView view;
    EXPECT_STREQ(view.GetRuntimeClass()->m_lpszClassName, "CMyView");
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CMyView)));
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(view.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(view.IsKindOf(RUNTIME_CLASS(CDialog)));
    // The relation holds only from derived to base: a plain CWnd is not a CEdit.
    EXPECT_FALSE(CWnd().IsKindOf(RUNTIME_CLASS(CEdit)));
}

TEST(CWaitCursor, ShowsTheBusyCursorWhileItLives)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        CWaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}

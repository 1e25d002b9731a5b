// Corvane_demo FILE: the file named by the program's first argument is read
// as a drop on the edit view reads it, once the dialog has opened.

#include "CCorvane_demoApp.h"
#include "CCorvane_demoDlg.h"
#include "TempDir.h"
#include "UnreadableFiles.h"

#include <winsys/TestInput.h>
#include <winsys/WindowApi.h>
#include <winsys/WindowSystemState.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string editText(HWND dialog)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, IDC_TEXT_VIEW))->GetWindowText(text);
    return text.str();
}

// What the edit view shows once the dialog has opened with the file to open.
std::string shownAfterOpening(const std::string& name)
{
    CCorvane_demoDlg dialog;
    dialog.OpenFileOnStart(name.c_str());
    EXPECT_TRUE(dialog.Create(IDD_CORVANE_DEMO_DIALOG));
    const std::string shown = editText(dialog.m_hWnd);
    dialog.DestroyWindow();
    return shown;
}

TEST(DialogStartFile, AFileToOpenShowsItsConversionInPlaceOfTheHint)
{
    TempDir dir;
    EXPECT_EQ(shownAfterOpening(dir.write("values.txt", "FA1E1FAC, FA1E1FAD")), "4196278188; 4196278189");

    CCorvane_demoDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORVANE_DEMO_DIALOG));
    EXPECT_EQ(editText(dialog.m_hWnd), "Drag and drop a file on me.");
    dialog.DestroyWindow();
}

class DialogStartFileUnreadableTest : public testing::TestWithParam<UnreadableCase> { };

// Each file that cannot be read shows the empty conversion, as its drop does.
TEST_P(DialogStartFileUnreadableTest, AFileThatCannotBeReadShowsTheEmptyText)
{
    TempDir dir;
    EXPECT_EQ(shownAfterOpening(GetParam().make(dir)), "");
}

INSTANTIATE_TEST_SUITE_P(Files, DialogStartFileUnreadableTest, testing::ValuesIn(kUnreadableFiles), unreadableName);

// The application hands the dialog its first argument; the others are ignored.
TEST(DialogStartFile, InitInstanceOpensTheFirstArgument)
{
    TempDir dir;
    theApp.m_arguments = { dir.write("first.txt", "FF"), dir.write("second.txt", "10") };
    std::string shown;
    winsys::test::postTask([&] {
        const HWND dialog = winsys::test::activeModalWindow();
        if (!dialog)
            return;
        shown = editText(dialog);
        winsys::test::closeWindow(dialog);
    });
    EXPECT_EQ(theApp.InitInstance(), FALSE);
    theApp.m_arguments.clear();
    EXPECT_EQ(shown, "255");
}

}

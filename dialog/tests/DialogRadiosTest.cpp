// What the radio buttons and drops do to the edit view.

#include "DialogFixture.h"

#include <utility>
#include <vector>

namespace {

const std::vector<int> kBaseRadios = { IDC_FROM_HEX, IDC_FROM_DEC, IDC_FROM_OCT, IDC_FROM_BIN,
                                       IDC_TO_HEX, IDC_TO_DEC, IDC_TO_OCT, IDC_TO_BIN };

TEST_F(MainDialogTest, DroppedFileIsShownConvertedFromHexToDec)
{
    dropOnEditView("FA1E1FAC, FA1E1FAD");
    EXPECT_EQ(shown(), "4196278188; 4196278189");
}

// Each base button stands for its own base, in both groups.
TEST_F(MainDialogTest, EachBaseButtonConvertsTheKeptTextAnew)
{
    struct Case {
        int first;
        int second;
        const char* text;
    };
    const Case cases[] = {
        { IDC_FROM_HEX, IDC_TO_DEC, "16" },
        { IDC_FROM_DEC, IDC_TO_DEC, "10" },
        { IDC_FROM_OCT, IDC_TO_DEC, "8" },
        { IDC_FROM_BIN, IDC_TO_DEC, "2" },
        { IDC_FROM_DEC, IDC_TO_HEX, "0xa" },
        { IDC_FROM_DEC, IDC_TO_OCT, "012" },
        { IDC_FROM_DEC, IDC_TO_BIN, "00000000000000000000000000001010" },
        { IDC_FROM_DEC, IDC_TO_DEC, "10" },
    };
    dropOnEditView("10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        click(c.first);
        click(c.second);
        EXPECT_EQ(shown(), c.text);
        EXPECT_TRUE(checked(c.first));
        EXPECT_TRUE(checked(c.second));
    }
}

TEST_F(MainDialogTest, FromBinThenToHexReadsBase2AndWritesHex)
{
    dropOnEditView("1010, 11111111;100000000");
    click(IDC_FROM_BIN);
    EXPECT_EQ(shown(), "10; 255; 256");
    click(IDC_TO_HEX);
    EXPECT_EQ(shown(), "0xa; 0xff; 0x100");
}

// Original shows the file's own text and disables the base buttons, so no
// base can be chosen; Converted enables them and converts the kept text again.
TEST_F(MainDialogTest, ShowTextSwitchesBetweenTheFileTextAndItsConversion)
{
    dropOnEditView("FA1E1FAC, FA1E1FAD");
    click(IDC_TO_HEX);
    click(IDC_SHOW_ORIGINAL);
    EXPECT_EQ(shown(), "FA1E1FAC, FA1E1FAD");
    for (int id : kBaseRadios)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(IDC_SHOW_CONVERTED));

    click(IDC_TO_OCT);
    EXPECT_TRUE(checked(IDC_TO_HEX));
    EXPECT_EQ(shown(), "FA1E1FAC, FA1E1FAD");

    // A drop shows the conversion but leaves the Show Text choice alone.
    dropOnEditView("FF");
    EXPECT_EQ(shown(), "0xff");
    EXPECT_TRUE(checked(IDC_SHOW_ORIGINAL));
    EXPECT_FALSE(enabled(IDC_FROM_HEX));

    click(IDC_SHOW_CONVERTED);
    EXPECT_EQ(shown(), "0xff");
    for (int id : kBaseRadios)
        EXPECT_TRUE(enabled(id)) << id;
    click(IDC_TO_DEC);
    EXPECT_EQ(shown(), "255");
}

// Ten Down presses in each group, as keys held down give them, come before
// the dialog gets to convert: only the last state is converted, and it shows
// what a click on each of its buttons shows.
TEST_F(MainDialogTest, AStormOfBaseChangesConvertsOnlyTheLastState)
{
    dropOnEditView("10, 11");
    std::vector<std::pair<RadixKind, RadixKind>> converted;
    editView()->SetConversionObserver([&](RadixKind from, RadixKind to) { converted.emplace_back(from, to); });
    for (const int first : { IDC_FROM_HEX, IDC_TO_DEC }) {
        m_dialog.GetDlgItem(first)->SetFocus();
        for (int i = 0; i < 10; ++i)
            winsys::test::pressKey(::GetFocus(), winsys::test::Key::Down);
    }
    waitForConversion();
    EXPECT_EQ(converted, (std::vector<std::pair<RadixKind, RadixKind>> { { Oct, Bin } }));
    EXPECT_TRUE(checked(IDC_FROM_OCT));
    EXPECT_TRUE(checked(IDC_TO_BIN));
    const std::string stormed = shown();
    EXPECT_EQ(stormed, "00000000000000000000000000001000; 00000000000000000000000000001001");

    editView()->SetConversionObserver(nullptr);
    click(IDC_FROM_HEX);
    click(IDC_TO_DEC);
    click(IDC_FROM_OCT);
    click(IDC_TO_BIN);
    EXPECT_EQ(shown(), stormed);
}

// Before any drop the kept text is empty, and so is its conversion.
TEST_F(MainDialogTest, BaseChoiceBeforeAnyDropEmptiesTheHint)
{
    for (int id : kBaseRadios) {
        SCOPED_TRACE(id);
        CWnd::FromHandle(item(IDC_TEXT_VIEW))->SetWindowText("Drag and drop a file on me.");
        click(id);
        EXPECT_EQ(shown(), "");
    }
}

// The dialog takes drops everywhere, but only the edit view reads them.
TEST_F(MainDialogTest, DropOutsideTheEditViewIsNotRead)
{
    dropOnEditView("FA1E1FAC");
    ASSERT_EQ(shown(), "4196278188");
    CRect client;
    m_dialog.GetClientRect(&client);
    struct Case {
        const char* name;
        HWND window;
        POINT point;
    };
    const Case cases[] = {
        { "a From button", item(IDC_FROM_DEC), { 3, 3 } },
        { "a Show Text button", item(IDC_SHOW_ORIGINAL), { 3, 3 } },
        { "the OK button", item(IDOK), { 5, 5 } },
        { "the banner", item(IDC_BANNER), { 100, 30 } },
        { "the dialog's background", m_dialog.m_hWnd, { client.right - 3, client.bottom - 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.window, nullptr);
        dropOn(c.window, c.point, "FF");
        EXPECT_EQ(shown(), "4196278188");
        EXPECT_TRUE(checked(IDC_SHOW_CONVERTED));
    }
}

}

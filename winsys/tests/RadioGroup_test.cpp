// Auto radio buttons check themselves on a click, clear the others of their
// group (which starts at a control with WS_GROUP and runs to the next one)
// and send WM_COMMAND; checking them by code sends nothing.

#include "CoreTestKit.h"

namespace {

using coretest::RecordingDialog;

class RadioGroupTest : public testing::Test {
protected:
    RadioGroupTest()
    {
        EXPECT_TRUE(dialog.Create(coretest::kRadioDialogId));
        dialog.ShowWindow(SW_SHOW);
    }

    std::vector<int> checked() const
    {
        std::vector<int> ids;
        for (int id = 101; id <= 105; ++id) {
            if (dialog.IsDlgButtonChecked(id) == BST_CHECKED)
                ids.push_back(id);
        }
        return ids;
    }

    void click(int id) { winsys::test::click(::GetDlgItem(dialog.m_hWnd, id)); }

    RecordingDialog dialog { coretest::kRadioDialogId };
};

TEST_F(RadioGroupTest, AClickChecksTheButtonAndClearsItsGroupOnly)
{
    struct Step {
        int click;
        std::vector<int> checked;
    };
    const std::vector<Step> steps = {
        { 102, { 102 } },
        { 104, { 102, 104 } },
        { 103, { 103, 104 } },
        { 101, { 101, 104 } },
        { 105, { 101, 105 } },
        // A click on the checked button keeps it checked.
        { 105, { 101, 105 } },
    };
    std::vector<UINT> commands;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        click(step.click);
        commands.push_back(static_cast<UINT>(step.click));
        EXPECT_EQ(checked(), step.checked);
        EXPECT_EQ(dialog.commands, commands);
    }
}

TEST_F(RadioGroupTest, CheckingByCodeSendsNoCommand)
{
    dialog.CheckRadioButton(101, 103, 103);
    dialog.CheckRadioButton(104, 105, 104);
    EXPECT_EQ(checked(), (std::vector<int> { 103, 104 }));
    dialog.CheckRadioButton(101, 103, 102);
    EXPECT_EQ(checked(), (std::vector<int> { 102, 104 }));
    EXPECT_EQ(dialog.GetCheckedRadioButton(101, 103), 102);
    EXPECT_EQ(dialog.GetCheckedRadioButton(105, 105), 0);
    EXPECT_TRUE(dialog.commands.empty());
}

TEST_F(RadioGroupTest, ADisabledButtonTakesNoClick)
{
    dialog.CheckRadioButton(101, 103, 101);
    EXPECT_TRUE(dialog.GetDlgItem(102)->EnableWindow(FALSE) == FALSE);
    EXPECT_FALSE(dialog.GetDlgItem(102)->IsWindowEnabled());
    click(102);
    EXPECT_EQ(checked(), std::vector<int> { 101 });
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_TRUE(dialog.GetDlgItem(102)->EnableWindow(TRUE) != FALSE);
    click(102);
    EXPECT_EQ(checked(), std::vector<int> { 102 });
}

}

// Auto radio buttons check themselves on a click, clear the others of their
// group (which starts at a control with WS_GROUP and runs to the next one)
// and send WM_COMMAND; checking them by code sends nothing. The arrow keys
// move the focus within a group and click the button they reach; Tab skips
// radio buttons that are not tab stops.

#include "CoreTestKit.h"

namespace {

using coretest::DialogItem;
using coretest::DialogItemKind;
using coretest::RecordingDialog;
using winsys::test::Key;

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

// Two groups between two push buttons, none of the radio buttons a tab
// stop: 201–205 holds a group box between 202 and 203 and a disabled 204;
// 206–208 holds 207, which the fixture hides.
constexpr UINT kArrowDialogId = 9110;

const winsys::DialogTemplateResource arrowTemplate(kArrowDialogId, [] {
    const auto radio = [](int id, int y, DWORD style = 0) {
        return DialogItem { .kind = DialogItemKind::AutoRadioButton, .id = id, .text = "R", .x = 8, .y = y, .cx = 50, .cy = 10, .style = style };
    };
    winsys::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | DS_SHELLFONT;
    dialog.cx = 200;
    dialog.cy = 140;
    dialog.items = {
        { .kind = DialogItemKind::DefPushButton, .id = IDOK, .text = "OK", .x = 150, .y = 5, .cx = 40, .cy = 14, .style = WS_TABSTOP },
        radio(201, 5, WS_GROUP),
        radio(202, 17),
        { .kind = DialogItemKind::GroupBox, .text = "Box", .x = 2, .y = 28, .cx = 62, .cy = 40 },
        radio(203, 35),
        radio(204, 47, WS_DISABLED),
        radio(205, 59),
        radio(206, 75, WS_GROUP),
        radio(207, 87),
        radio(208, 99),
        { .kind = DialogItemKind::PushButton, .id = IDCANCEL, .text = "Cancel", .x = 150, .y = 120, .cx = 40, .cy = 14,
          .style = WS_GROUP | WS_TABSTOP },
    };
    return dialog;
}());

class ArrowDialog : public CDialog {
public:
    ArrowDialog() : CDialog(kArrowDialogId) { }

    std::vector<UINT> commands;

protected:
    void OnRadio(UINT id) { commands.push_back(id); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ArrowDialog, CDialog)
    ON_COMMAND_RANGE(201, 208, &ArrowDialog::OnRadio)
END_MESSAGE_MAP()

class RadioKeysTest : public testing::Test {
protected:
    RadioKeysTest()
    {
        EXPECT_TRUE(dialog.Create(kArrowDialogId));
        dialog.ShowWindow(SW_SHOW);
        dialog.GetDlgItem(207)->ShowWindow(SW_HIDE);
    }

    HWND item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }

    // The id of the control that has the dialog's focus, or 0.
    int focused() const
    {
        const winsys::Window* w = winsys::windowOfWidget(coretest::widgetOf(dialog.m_hWnd)->focusWidget());
        return w ? w->id : 0;
    }

    std::vector<int> checked() const
    {
        std::vector<int> ids;
        for (int id = 201; id <= 208; ++id) {
            if (dialog.IsDlgButtonChecked(id) == BST_CHECKED)
                ids.push_back(id);
        }
        return ids;
    }

    ArrowDialog dialog;
};

// Each case starts with 201 and 206 checked by code and the focus on start.
TEST_F(RadioKeysTest, KeysMoveWithinTheGroupAndClickTheButtonReached)
{
    struct Case {
        const char* name;
        int start;
        Key key;
        int focus;
        std::vector<int> checked;
        std::vector<UINT> commands;
    };
    const std::vector<Case> cases = {
        { "Down to the next button", 201, Key::Down, 202, { 202, 206 }, { 202 } },
        { "Right over the group box", 202, Key::Right, 203, { 203, 206 }, { 203 } },
        { "Down over the disabled button", 203, Key::Down, 205, { 205, 206 }, { 205 } },
        { "Down from the last button wraps to the first", 205, Key::Down, 201, { 201, 206 }, { 201 } },
        { "Up from the first button wraps to the last", 201, Key::Up, 205, { 205, 206 }, { 205 } },
        { "Left back over the disabled button", 205, Key::Left, 203, { 203, 206 }, { 203 } },
        { "Up back over the group box", 203, Key::Up, 202, { 202, 206 }, { 202 } },
        { "Down over the hidden button", 206, Key::Down, 208, { 201, 208 }, { 208 } },
        { "Down at the end of the second group wraps within it", 208, Key::Down, 206, { 201, 206 }, { 206 } },
        { "Left from the first button of the second group", 206, Key::Left, 208, { 201, 208 }, { 208 } },
        { "Space checks the focused button", 203, Key::Space, 203, { 203, 206 }, { 203 } },
        { "Tab skips the radio buttons", 202, Key::Tab, IDCANCEL, { 201, 206 }, {} },
        { "Shift+Tab skips the radio buttons", 208, Key::ShiftTab, IDOK, { 201, 206 }, {} },
        { "Tab from OK skips both groups", IDOK, Key::Tab, IDCANCEL, { 201, 206 }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.CheckRadioButton(201, 205, 201);
        dialog.CheckRadioButton(206, 208, 206);
        dialog.GetDlgItem(c.start)->SetFocus();
        ASSERT_EQ(focused(), c.start);
        dialog.commands.clear();
        winsys::test::pressKey(item(c.start), c.key);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(checked(), c.checked);
        EXPECT_EQ(dialog.commands, c.commands);
    }
}

// With every other member disabled or hidden, the arrow keys keep the focus
// and the check where they are, rather than leaving the group.
TEST_F(RadioKeysTest, AGroupWithNoOtherButtonKeepsTheFocus)
{
    dialog.GetDlgItem(208)->EnableWindow(FALSE);
    dialog.CheckRadioButton(206, 208, 206);
    dialog.GetDlgItem(206)->SetFocus();
    for (Key key : { Key::Up, Key::Down, Key::Left, Key::Right }) {
        winsys::test::pressKey(item(206), key);
        EXPECT_EQ(focused(), 206);
    }
    EXPECT_EQ(checked(), std::vector<int> { 206 });
    EXPECT_TRUE(dialog.commands.empty());
}

}

// A modal dialog runs until OK or Cancel: Enter presses the default button
// unless the focused control takes Enter itself, a click on OK or Cancel,
// Escape and the close box. Its initialisation attaches controls to objects.

#include "CoreTestKit.h"

#include <winsys/CEdit.h>
#include <winsys/DragDrop.h>

#include <string>

namespace {

using coretest::RecordingDialog;
using coretest::widgetOf;
using winsys::test::Key;

// One way to end the dialog: act runs while the modal loop is running, and result is what DoModal
// must then return.
struct EndCase {
    const char* name;
    std::function<void(CDialog&)> act;
    INT_PTR result;
};

HWND item(CDialog& dialog, int id)
{
    return ::GetDlgItem(dialog.m_hWnd, id);
}

TEST(DialogModal, EndsWithOkOrCancel)
{
    const std::vector<EndCase> cases = {
        { "Enter on a radio button presses the default button",
          [](CDialog& d) { winsys::test::pressKey(item(d, 101), Key::Enter); }, IDOK },
        { "Enter in the edit control presses the default button",
          [](CDialog& d) { winsys::test::pressKey(item(d, 1000), Key::Enter); }, IDOK },
        { "Enter on a push button presses that button",
          [](CDialog& d) { winsys::test::pressKey(item(d, IDCANCEL), Key::Enter); }, IDCANCEL },
        { "a click on OK", [](CDialog& d) { winsys::test::click(item(d, IDOK)); }, IDOK },
        { "a click on Cancel", [](CDialog& d) { winsys::test::click(item(d, IDCANCEL)); }, IDCANCEL },
        { "Escape in the edit control", [](CDialog& d) { winsys::test::pressKey(item(d, 1000), Key::Escape); }, IDCANCEL },
        { "the close box", [](CDialog& d) { winsys::test::closeWindow(d.m_hWnd); }, IDCANCEL },
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialog dialog(coretest::kRadioDialogId);
        bool ran = false;
        // DoModal does not return until the dialog ends, so the action is posted first and runs
        // from inside the loop, when the window and its controls exist.
        winsys::test::postTask([&] {
            ran = true;
            c.act(dialog);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_TRUE(ran);
        // The C++ object outlives its window, and its handle is reset when the window goes.
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
}

TEST(DialogModal, TheCloseBoxIsTheSystemCloseCommand)
{
    RecordingDialog dialog(coretest::kRadioDialogId);
    winsys::test::postTask([&] { winsys::test::closeWindow(dialog.m_hWnd); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.systemCommands, std::vector<UINT> { SC_CLOSE });
}

TEST(DialogModal, OpensWithTheFocusOnTheFirstTabStop)
{
    RecordingDialog dialog(coretest::kRadioDialogId);
    QWidget* focus = nullptr;
    QWidget* ok = nullptr;
    // The widgets are looked up while the dialog is open. After DoModal only the pointer values
    // are compared, since the widgets may be gone by then.
    winsys::test::postTask([&] {
        focus = widgetOf(dialog.m_hWnd)->focusWidget();
        ok = widgetOf(item(dialog, IDOK));
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    // Without this check two failed lookups would compare as equal null pointers and pass.
    EXPECT_NE(ok, nullptr);
    EXPECT_EQ(focus, ok);
}

TEST(DialogModal, EndDialogDuringInitialisationSkipsTheLoop)
{
    RecordingDialog dialog(coretest::kRadioDialogId);
    // The hook runs inside OnInitDialog. No task is posted here, so if the loop were entered
    // nothing would end it and the test would hang.
    dialog.onInit = [](RecordingDialog& d) { d.EndDialog(42); };
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST(DialogModal, AMissingTemplateFails)
{
    CDialog dialog(9199);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// An edit control whose own map sees its messages before the control does.
class ExchangedEdit : public CEdit {
public:
    std::vector<UINT> seen;

protected:
    LRESULT OnUser(WPARAM, LPARAM)
    {
        seen.push_back(WM_USER);
        // The value 7 comes back as the result of SendMessage, which shows that this handler
        // answered the message.
        return 7;
    }
    void OnPaint()
    {
        seen.push_back(WM_PAINT);
        // Passes the paint on to the control itself, so recording the message does not stop it
        // from drawing.
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ExchangedEdit, CEdit)
    ON_MESSAGE(WM_USER, &ExchangedEdit::OnUser)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class ExchangeDialog : public RecordingDialog {
public:
    ExchangeDialog() : RecordingDialog(coretest::kRadioDialogId) { }
    ExchangedEdit edit;
    int exchanges = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        RecordingDialog::DoDataExchange(exchange);
        // Ties the dialog's control 1000 to the edit member, so that messages to the control go
        // through ExchangedEdit's map first. A later exchange runs this line again with the member
        // already attached.
        DDX_Control(exchange, 1000, edit);
        ++exchanges;
    }
};

TEST(DialogModal, InitialisationAttachesTheControlToItsObject)
{
    ExchangeDialog dialog;
    HWND control = nullptr;
    LRESULT answer = 0;
    winsys::test::postTask([&] {
        control = item(dialog, 1000);
        answer = ::SendMessage(control, WM_USER, 0, 0);
        // Rendering the widget into a pixmap forces a paint at once, so WM_PAINT is recorded after
        // WM_USER and before the dialog ends.
        widgetOf(control)->grab();
        // This is the second exchange, after the one during initialisation. EndDialog is called
        // directly and does not go through OnOK, so the count stays at 2.
        dialog.UpdateData(TRUE);
        dialog.EndDialog(IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(answer, 7);
    ASSERT_FALSE(dialog.edit.seen.empty());
    EXPECT_EQ(dialog.edit.seen.front(), static_cast<UINT>(WM_USER));
    EXPECT_EQ(dialog.edit.seen.back(), static_cast<UINT>(WM_PAINT));
    // OK's data exchange reads the controls, and the edit stays attached.
    EXPECT_EQ(dialog.exchanges, 2);
    // Shows that the posted task found the control; a null handle would make the IsWindow check
    // below pass for nothing.
    EXPECT_NE(control, nullptr);
    EXPECT_EQ(dialog.edit.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(control));
}

}

// A modeless dialog that destroys itself from its own OK button: the window
// is gone at once, and its widgets go once Qt has left their handlers.
class SelfDestroyingDialog : public CDialog {
public:
    SelfDestroyingDialog() : CDialog(coretest::kRadioDialogId) { }

protected:
    // The base handler is not called. The window is destroyed while the button's click is still
    // being handled, which is the situation under test.
    void OnOK() override { DestroyWindow(); }
};

TEST(DialogModeless, MayDestroyItselfFromItsOwnButton)
{
    SelfDestroyingDialog dialog;
    ASSERT_TRUE(dialog.Create(coretest::kRadioDialogId));
    dialog.ShowWindow(SW_SHOW);
    // Kept aside because m_hWnd is null once the window is destroyed, and the old handle is still
    // needed to ask whether the window exists.
    const HWND handle = dialog.m_hWnd;
    winsys::test::click(item(dialog, IDOK));
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    // Lets the postponed widget deletion happen while the dialog object is still alive, so that
    // trouble in it shows up in this test.
    winsys::test::processEvents();
}

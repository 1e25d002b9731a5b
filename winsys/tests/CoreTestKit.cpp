/*
 * Routes the recording dialog's messages to its handlers, with commands 101 to 105 sharing one
 * that is told the id, and registers the shared radio dialog template and, on request, plain
 * window classes.
 */
#include "CoreTestKit.h"

namespace coretest {

BEGIN_MESSAGE_MAP(RecordingDialog, CDialog)
    ON_COMMAND_RANGE(101, 105, &RecordingDialog::OnRadio)
    ON_WM_SIZE()
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

const winsys::DialogTemplateResource radioTemplate(kRadioDialogId, radioDialog());

const char* plainClass(const char* name, HBRUSH background)
{
    WNDCLASS wndClass;
    wndClass.style = CS_HREDRAW | CS_VREDRAW;
    wndClass.lpfnWndProc = ::DefWindowProc;
    wndClass.hInstance = AfxGetInstanceHandle();
    wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wndClass.hbrBackground = background;
    wndClass.lpszClassName = name;
    EXPECT_TRUE(AfxRegisterClass(&wndClass));
    return name;
}

}

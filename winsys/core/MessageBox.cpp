/*
 * Shows a modal Qt message box for a Win32-style call and translates both ways: the type bits into
 * icon and buttons, and the button pressed into an ID code.
 */
#include <winsys/MessageBox.h>

#include "Window.h"
#include "WindowText.h"

#include <winsys/CWinApp.h>
#include <winsys/CWnd.h>

#include <QMessageBox>

namespace {

QMessageBox::Icon iconOf(UINT type)
{
    // The type packs two choices: MB_YESNO | MB_ICONQUESTION is 0x24, of which this mask keeps
    // 0x20 for the icon and 0x0F keeps 4 for the buttons.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}

int MessageBox(CWnd* parent, LPCTSTR text, LPCTSTR caption, UINT type)
{
    QWidget* const owner = winsys::ownerWidget(parent);
    const CWinApp* app = AfxGetApp();
    const char* title = caption ? caption : (app ? app->m_pszAppName : "");
    QMessageBox box(iconOf(type), winsys::fromBytes(title), winsys::fromBytes(text ? text : ""),
                    QMessageBox::NoButton, owner);
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape counts as No, so the caller gets IDNO.
        box.setEscapeButton(QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        // Cancel ends here as IDCANCEL; an MB_OK box has no such answer and gives IDOK however it
        // was closed.
        return (type & 0x0F) == MB_OK ? IDOK : IDCANCEL;
    }
}

#pragma once

// What the tests of the window core share: small dialog templates, a dialog
// that records the commands and sizes it receives, and access to a window's widget.

#include "core/Window.h"

#include <winsys/CDialog.h>
#include <winsys/DialogTemplate.h>
#include <winsys/WindowClass.h>
#include <winsys/TestInput.h>
#include <winsys/WindowApi.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <vector>

namespace coretest {

using winsys::DialogItem;
using winsys::DialogItemKind;
using winsys::DialogTemplate;

inline QWidget* widgetOf(HWND window)
{
    const winsys::Window* w = winsys::findWindow(window);
    return w ? w->widget : nullptr;
}

inline QWidget* widgetOf(const CWnd* window)
{
    return window ? widgetOf(window->m_hWnd) : nullptr;
}

// A dialog of 200 × 100 dialog units, caption and system menu, with an OK
// button (the default), a Cancel button, an edit control that accepts files
// and two radio groups: 101–103 and 104–105.
inline DialogTemplate radioDialog()
{
    DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
    dialog.exStyle = WS_EX_ACCEPTFILES;
    dialog.cx = 200;
    dialog.cy = 100;
    dialog.caption = "Radio dialog";
    dialog.items = {
        { .kind = DialogItemKind::DefPushButton, .id = IDOK, .text = "OK", .x = 150, .y = 80, .cx = 40, .cy = 14, .style = WS_TABSTOP },
        { .kind = DialogItemKind::PushButton, .id = IDCANCEL, .text = "Cancel", .x = 100, .y = 80, .cx = 40, .cy = 14, .style = WS_TABSTOP },
        { .kind = DialogItemKind::Edit, .id = 1000, .x = 70, .y = 5, .cx = 120, .cy = 60,
          .style = ES_MULTILINE | WS_VSCROLL | WS_TABSTOP, .exStyle = WS_EX_ACCEPTFILES },
        { .kind = DialogItemKind::AutoRadioButton, .id = 101, .text = "One", .x = 8, .y = 10, .cx = 50, .cy = 10, .style = WS_GROUP },
        { .kind = DialogItemKind::AutoRadioButton, .id = 102, .text = "Two", .x = 8, .y = 22, .cx = 50, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = 103, .text = "Three", .x = 8, .y = 34, .cx = 50, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = 104, .text = "Four", .x = 8, .y = 50, .cx = 50, .cy = 10, .style = WS_GROUP },
        { .kind = DialogItemKind::AutoRadioButton, .id = 105, .text = "Five", .x = 8, .y = 62, .cx = 50, .cy = 10 },
        { .kind = DialogItemKind::GroupBox, .text = "Group", .x = 2, .y = 2, .cx = 62, .cy = 76 },
    };
    return dialog;
}

// A dialog that records what reaches its message map.
class RecordingDialog : public CDialog {
public:
    explicit RecordingDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) { }

    std::vector<UINT> commands;
    std::vector<CSize> sizes;
    std::vector<UINT> systemCommands;
    std::function<void(RecordingDialog&)> onInit;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CDialog::OnInitDialog();
        if (onInit)
            onInit(*this);
        return result;
    }

    void OnRadio(UINT id) { commands.push_back(id); }
    void OnSize(UINT type, int cx, int cy)
    {
        CDialog::OnSize(type, cx, cy);
        sizes.push_back({ cx, cy });
    }
    void OnSysCommand(UINT id, LPARAM lParam)
    {
        systemCommands.push_back(id);
        CDialog::OnSysCommand(id, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

// The radio dialog's template id; a static object registers it.
constexpr UINT kRadioDialogId = 9100;

// Registers a plain window class of that name (with a white background
// brush when asked) and returns the name.
const char* plainClass(const char* name, HBRUSH background = nullptr);

}

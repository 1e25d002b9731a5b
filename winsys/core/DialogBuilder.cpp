/*
 * Turns a dialog template into a window with its controls. The template's font gives the base
 * units, which scale the dialog's size and each control's rectangle to pixels. The dialog is
 * created first, because the controls need its handle as their parent. firstTabStop then picks the
 * control that takes the initial focus.
 */
#include "DialogBuilder.h"

#include "DialogUnits.h"
#include "Geometry.h"
#include "Window.h"
#include "WindowLifetime.h"

#include <winsys/CDialog.h>
#include <winsys/Icons.h>
#include <winsys/ResourceId.h>

#include <QFont>
#include <QWidget>

namespace winsys {

namespace {

struct ControlClass {
    const char* name;
    DWORD style;
};

ControlClass controlClass(DialogItemKind kind)
{
    switch (kind) {
    case DialogItemKind::PushButton:
        return { "BUTTON", BS_PUSHBUTTON };
    case DialogItemKind::DefPushButton:
        return { "BUTTON", BS_DEFPUSHBUTTON };
    case DialogItemKind::AutoRadioButton:
        return { "BUTTON", BS_AUTORADIOBUTTON };
    case DialogItemKind::GroupBox:
        return { "BUTTON", BS_GROUPBOX };
    case DialogItemKind::Edit:
        return { "EDIT", ES_LEFT };
    case DialogItemKind::StaticText:
        return { "STATIC", SS_LEFT };
    case DialogItemKind::StaticIcon:
        return { "STATIC", SS_ICON };
    }
    return { "STATIC", SS_LEFT };
}

}

Window* buildDialog(const DialogTemplate& dialog, CDialog& object, HWND owner)
{
    const QFont font = dialogFont(dialog.fontFace, dialog.pointSize);
    const DialogBaseUnits base = measureBaseUnits(font);
    const CRect client = dialogUnitsToPixels(RECT { 0, 0, dialog.cx, dialog.cy }, base);
    // The dialog stays hidden until WM_INITDIALOG has been handled; CreateFromTemplate reads
    // WS_VISIBLE from the template itself.
    const DWORD style = dialog.style & ~(WS_VISIBLE | WS_CHILD);
    const QMargins frame = frameMargins(style, true);

    CreateParams params;
    params.exStyle = dialog.exStyle;
    params.text = dialog.caption;
    params.style = style;
    // The template gives the client size, so the frame is added: 300 wide with margins of 4 on
    // each side makes 308.
    params.rect = CRect(0, 0, client.Width() + frame.left() + frame.right(), client.Height() + frame.top() + frame.bottom());
    params.parent = owner;
    params.object = &object;
    params.font = &font;
    Window* window = createWindow(params);
    if (!window)
        return nullptr;
    // MapDialogRect later scales with these same units.
    window->baseUnits = base;
    const HWND handle = window->handle;
    centerWindow(*window, findWindow(owner));

    for (const DialogItem& item : dialog.items) {
        const ControlClass control = controlClass(item.kind);
        CreateParams child;
        child.exStyle = item.exStyle;
        child.className = control.name;
        child.text = item.text;
        child.style = control.style | item.style | WS_CHILD | WS_VISIBLE;
        child.rect = dialogUnitsToPixels(RECT { item.x, item.y, item.x + item.cx, item.y + item.cy }, base);
        child.parent = handle;
        child.id = item.id;
        Window* made = createWindow(child);
        if (made && item.kind == DialogItemKind::StaticIcon && item.iconId)
            setStaticIcon(*made, LoadIcon(AfxGetInstanceHandle(), item.iconId));
        // Creating a control can lead to the dialog's destruction, so the handle is checked after
        // each one and the earlier window pointer is not used again.
        if (!findWindow(handle))
            return nullptr;
    }
    return findWindow(handle);
}

HWND firstTabStop(const Window& dialog)
{
    for (HWND child : dialog.children) {
        const Window* w = findWindow(child);
        // The dialog is not shown yet, so isVisible() would be false for every control; isHidden()
        // tells only whether the control itself is hidden.
        if (w && (w->style & WS_TABSTOP) && !w->widget->isHidden() && !w->widget->testAttribute(Qt::WA_ForceDisabled))
            return child;
    }
    return nullptr;
}

}

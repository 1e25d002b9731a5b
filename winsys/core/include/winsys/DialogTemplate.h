#pragma once

// Dialog templates as data: the dialog's frame and font, and its controls in
// order, positions and sizes in dialog units. A horizontal dialog unit is a
// quarter of the dialog font's average character width, a vertical one an
// eighth of its height. Controls are visible child windows; their order is
// the tab and grouping order, and a group runs from a control with WS_GROUP
// to the next one.

#include <winsys/Messages.h>
#include <winsys/WindowStyles.h>

#include <vector>

namespace winsys {

enum class DialogItemKind {
    PushButton,
    DefPushButton,
    AutoRadioButton,
    GroupBox,
    Edit,
    StaticText,
    StaticIcon,
};

struct DialogItem {
    DialogItemKind kind = DialogItemKind::StaticText;
    int id = IDC_STATIC;
    const char* text = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // Styles beyond those of the kind: WS_GROUP, WS_TABSTOP, WS_DISABLED, WS_VSCROLL, ES_*, SS_*.
    DWORD style = 0;
    DWORD exStyle = 0;
    // The icon resource that a static icon shows.
    UINT iconId = 0;
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    const char* caption = "";
    const char* fontFace = "MS Shell Dlg";
    int pointSize = 8;
    std::vector<DialogItem> items;
};

// Registers (or replaces) the template id.
void registerDialogTemplate(UINT id, DialogTemplate dialog);
// The template id, or null when there is none.
const DialogTemplate* findDialogTemplate(UINT id);

// Registers a template from a static object, before the program starts.
struct DialogTemplateResource {
    DialogTemplateResource(UINT id, DialogTemplate dialog) { registerDialogTemplate(id, std::move(dialog)); }
};

}

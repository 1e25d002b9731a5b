// The program's resources as data: the main dialog and the About box
// templates, the About entry's string and the program icon. Static objects
// register them before the program starts.

#include "resource.h"

#include <ProgramIcon.h>

#include <winsys/DialogTemplate.h>
#include <winsys/Icons.h>
#include <winsys/CWinApp.h>
#include <winsys/StringTable.h>

namespace {

using winsys::DialogItemKind;
using winsys::DialogTemplate;

// The radio buttons form three groups, each opened by an item with WS_GROUP: the source bases from
// IDC_FROM_HEX, the target bases from IDC_TO_HEX, and the view from IDC_SHOW_ORIGINAL. Checking an
// automatic radio button clears the others of its group, so moving an item across such a boundary,
// or dropping a WS_GROUP, changes which choices exclude each other.
DialogTemplate mainDialog()
{
    DialogTemplate dialog;
    // WS_SYSMENU supplies the system menu that takes the About entry, and WS_MINIMIZEBOX has no
    // effect without it.
    dialog.style = DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    dialog.exStyle = WS_EX_APPWINDOW | WS_EX_ACCEPTFILES;
    // Positions and sizes are in dialog units, which scale with the font below. The edit view and
    // the OK button both end at 377 (68 + 309 and 336 + 41), which leaves a margin of 4, so a
    // change of width has to move both.
    dialog.cx = 381;
    dialog.cy = 219;
    dialog.caption = "Corvane_demo";
    dialog.fontFace = "MS Shell Dlg";
    dialog.pointSize = 8;
    // Template order is the tab and grouping order. No radio button is a tab
    // stop: the arrow keys move within a group.
    dialog.items = {
        { .kind = DialogItemKind::DefPushButton, .id = IDOK, .text = "OK",
          .x = 336, .y = 203, .cx = 41, .cy = 13, .style = WS_TABSTOP },
        { .kind = DialogItemKind::Edit, .id = IDC_TEXT_VIEW, .text = "",
          .x = 68, .y = 5, .cx = 309, .cy = 194,
          .style = ES_MULTILINE | WS_VSCROLL | WS_TABSTOP, .exStyle = WS_EX_ACCEPTFILES },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_FROM_HEX, .text = "Hex",
          .x = 8, .y = 75, .cx = 29, .cy = 10, .style = WS_GROUP },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_FROM_DEC, .text = "Dec",
          .x = 8, .y = 88, .cx = 28, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_FROM_OCT, .text = "Oct",
          .x = 8, .y = 100, .cx = 27, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_FROM_BIN, .text = "Bin",
          .x = 8, .y = 115, .cx = 25, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_TO_HEX, .text = "Hex",
          .x = 8, .y = 145, .cx = 29, .cy = 10, .style = WS_GROUP },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_TO_DEC, .text = "Dec",
          .x = 8, .y = 158, .cx = 28, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_TO_OCT, .text = "Oct",
          .x = 8, .y = 171, .cx = 27, .cy = 10 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_TO_BIN, .text = "Bin",
          .x = 8, .y = 184, .cx = 25, .cy = 10 },
        { .kind = DialogItemKind::GroupBox, .id = IDC_STATIC, .text = " From ",
          .x = 2, .y = 64, .cx = 62, .cy = 66 },
        { .kind = DialogItemKind::GroupBox, .id = IDC_STATIC, .text = " To ",
          .x = 2, .y = 133, .cx = 62, .cy = 66 },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_SHOW_ORIGINAL, .text = "Original",
          .x = 8, .y = 14, .cx = 40, .cy = 10, .style = WS_GROUP },
        { .kind = DialogItemKind::AutoRadioButton, .id = IDC_SHOW_CONVERTED, .text = "Converted",
          .x = 8, .y = 41, .cx = 50, .cy = 10 },
        { .kind = DialogItemKind::GroupBox, .id = IDC_STATIC, .text = "Show Text",
          .x = 2, .y = 1, .cx = 62, .cy = 60 },
    };
    return dialog;
}

// Without WS_VISIBLE, unlike the main dialog, so showing the box is left to whatever runs it.
DialogTemplate aboutBox()
{
    DialogTemplate dialog;
    dialog.style = DS_MODALFRAME | DS_SHELLFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.cx = 235;
    dialog.cy = 55;
    dialog.caption = "About Corvane_demo";
    dialog.fontFace = "MS Shell Dlg";
    dialog.pointSize = 8;
    // The icon is named only by its id, the one programIconResource registers below. SS_NOPREFIX
    // makes an ampersand in the version text show as itself; in the licence text it would
    // underline the next letter.
    dialog.items = {
        { .kind = DialogItemKind::StaticIcon, .id = IDC_STATIC,
          .x = 11, .y = 17, .cx = 20, .cy = 20, .iconId = IDR_MAINFRAME },
        { .kind = DialogItemKind::StaticText, .id = IDC_STATIC, .text = "Corvane_demo Version 1.0",
          .x = 40, .y = 10, .cx = 119, .cy = 8, .style = SS_NOPREFIX | WS_GROUP },
        { .kind = DialogItemKind::StaticText, .id = IDC_STATIC, .text = "Free software, MIT License",
          .x = 40, .y = 25, .cx = 119, .cy = 8, .style = WS_GROUP },
        { .kind = DialogItemKind::DefPushButton, .id = IDOK, .text = "OK",
          .x = 178, .y = 7, .cx = 50, .cy = 16, .style = WS_GROUP | WS_TABSTOP },
    };
    return dialog;
}

// Wraps the registration call in a constructor, so that a static object can make it before main.
// It keeps nothing itself.
struct IconResource {
    IconResource(UINT id, const void* data, std::size_t size) { RegisterIconResource(id, data, size); }
};

const winsys::DialogTemplateResource mainDialogResource(IDD_CORVANE_DEMO_DIALOG, mainDialog());
const winsys::DialogTemplateResource aboutBoxResource(IDD_ABOUTBOX, aboutBox());
const winsys::StringResource aboutEntryResource(IDS_ABOUTBOX, "&About Corvane_demo...");
const winsys::StringResource versionResource(AFX_IDS_VERSION,
    "Corvane_demo (Corvane) " CORVANE_VERSION "\n"
    "Copyright (C) " CORVANE_COPYRIGHT_YEAR " the Corvane developers.\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n");
const winsys::StringResource commandLineNotesResource(AFX_IDS_COMMAND_LINE_NOTES,
    "In the window, drop a text file on the large edit box, or open one with\n"
    "Ctrl+O; Ctrl+S saves the text it shows. The keys work wherever the focus is:\n"
    "  F5, F6, F7, F8              convert to Hex, Dec, Oct, Bin\n"
    "  Shift+F5, F6, F7, F8        read the file as Hex, Dec, Oct, Bin\n"
    "  F9                          switch between Original and Converted\n"
    "  Ctrl+Z                      undo; after a switch, brings back what was typed\n"
    "  Menu key, Shift+F10         the edit box's menu, with From, To and Show\n"
    "  Alt+Space                   the window's menu, with Open, Save As and About\n"
    "The About box is in the window's menu: Alt+Space, or a right click on the\n"
    "dialog's background.\n");
const IconResource programIconResource(IDR_MAINFRAME, corvaneDemoIcon, corvaneDemoIconSize);

}

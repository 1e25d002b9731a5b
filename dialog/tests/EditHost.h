#pragma once

// A dialog holding one edit control that accepts dropped files, at the main
// dialog's size and place of its edit view, attached to a CMyEdit the way the
// main dialog attaches its own.

#include <dialog/CMyEdit.h>

#include <winsys/CDialog.h>
#include <winsys/DialogTemplate.h>

class EditHost : public CDialog {
public:
    static constexpr UINT kTemplate = 31000;
    static constexpr int kEditId = 1000;

    EditHost() : CDialog(kTemplate)
    {
        winsys::DialogTemplate host;
        host.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
        host.cx = 381;
        host.cy = 219;
        host.caption = "host";
        winsys::DialogItem edit;
        edit.kind = winsys::DialogItemKind::Edit;
        edit.id = kEditId;
        edit.x = 68;
        edit.y = 5;
        edit.cx = 309;
        edit.cy = 194;
        edit.style = ES_MULTILINE | WS_VSCROLL | WS_TABSTOP;
        edit.exStyle = WS_EX_ACCEPTFILES;
        host.items.push_back(edit);
        winsys::registerDialogTemplate(kTemplate, host);
    }

    CMyEdit m_edit;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        CDialog::DoDataExchange(exchange);
        DDX_Control(exchange, kEditId, m_edit);
    }
};

#pragma once

// A dialog made from a registered template.

#include <winsys/CDataExchange.h>
#include <winsys/CWnd.h>

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the dialog, runs its modal loop until EndDialog and destroys
    // it; returns the value given to EndDialog, or -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Creates the dialog without a modal loop; it shows when its template has WS_VISIBLE.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    // Runs DoDataExchange; save is TRUE to read the controls, FALSE to fill them.
    BOOL UpdateData(BOOL save = TRUE);
    // Converts a rectangle in this dialog's dialog units to pixels.
    void MapDialogRect(LPRECT rect) const;

    // Runs UpdateData(FALSE); returning TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog();

protected:
    virtual void DoDataExchange(CDataExchange* exchange);
    // OnOK runs UpdateData(TRUE) and ends the dialog with IDOK; OnCancel ends it with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    LRESULT HandleInitDialog(WPARAM focus, LPARAM param);
    BOOL CreateFromTemplate(bool modal);

    UINT m_templateId;
    CWnd* m_pParentWnd;
    INT_PTR m_modalResult = -1;
    bool m_ended = false;
};

#pragma once

#include "resource.h"

#include <banner/CLumoSideBannerWnd.h>
#include <dialog/CMyEdit.h>
#include <engine/RadixKind.h>

#include <winsys/Accelerators.h>
#include <winsys/CDialog.h>

#include <cstdint>
#include <map>
#include <optional>

// The main dialog: the file-drop edit view, the From, To and Show Text
// radio groups, OK, and the banner docked on top. It turns the radio
// choices into calls on the edit view. The same choices are entries of the
// edit view's menu and keys of the whole dialog, since no radio button is a
// tab stop; Open and Save As are in the menus and on keys as well.
class CCorvane_demoDlg : public CDialog {
public:
    explicit CCorvane_demoDlg(CWnd* pParent = nullptr);
    ~CCorvane_demoDlg() override;

    // Names a file for the edit view to open, as if it were dropped, once the dialog has opened.
    void OpenFileOnStart(const CString& name) { m_startFile = name; }

    enum { IDD = IDD_CORVANE_DEMO_DIALOG };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnDropFiles(HDROP hDropInfo);
    void OnFromKind(UINT nID);
    void OnToKind(UINT nID);
    void OnShowText(UINT nID);
    void OnToggleView();
    void OnFileOpen();
    void OnFileSaveAs();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void EnableKindRadios(BOOL enable);
    // Whether the radio button id can be chosen now, as a click on it can.
    bool CanChoose(int id) const;
    // A submenu of radio entries that mirror the buttons first to last.
    void AppendChoices(CMenu& menu, LPCTSTR title, int first, int last, const LPCTSTR* labels);

    HICON m_hIcon = nullptr;
    CMyEdit m_edit;
    RadixKind m_fromKind = Hex;
    RadixKind m_toKind = Dec;
    std::map<std::uint32_t, RadixKind> m_radioKinds;
    CLumoSideBannerWnd m_banner;
    std::optional<CString> m_startFile;
    HACCEL m_hAccel = nullptr;
};

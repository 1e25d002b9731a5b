/*
 * Sets up the main window and passes user choices on to the edit view. OnInitDialog fills the
 * system menu, the radio groups and the banner, and opens a start file last. Afterwards the radio
 * handlers look up the chosen kind by control id, store it, and have the edit view show its text
 * again. The stored kinds and the checked buttons must agree, as must the Show Text choice and the
 * enabled state of the kind buttons.
 */
#include "CCorvane_demoDlg.h"

#include "CAboutDlg.h"

#include <winsys/CMenu.h>
#include <winsys/Icons.h>
#include <winsys/CPaintDC.h>
#include <winsys/ResourceId.h>
#include <winsys/SysColors.h>
#include <winsys/SystemMetrics.h>

BEGIN_MESSAGE_MAP(CCorvane_demoDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_DROPFILES()
    ON_COMMAND_RANGE(IDC_FROM_HEX, IDC_FROM_BIN, &CCorvane_demoDlg::OnFromKind)
    ON_COMMAND_RANGE(IDC_TO_HEX, IDC_TO_BIN, &CCorvane_demoDlg::OnToKind)
    ON_COMMAND_RANGE(IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED, &CCorvane_demoDlg::OnShowText)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CCorvane_demoDlg::CCorvane_demoDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
    m_hIcon = ::LoadIcon(AfxGetResourceHandle(), IDR_MAINFRAME);
}

CCorvane_demoDlg::~CCorvane_demoDlg() = default;

void CCorvane_demoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT_VIEW, m_edit);
}

BOOL CCorvane_demoDlg::OnInitDialog()
{
    // As in MFC, the base call runs DoDataExchange, which ties m_edit to its control; the calls on
    // m_edit below depend on that.
    CDialog::OnInitDialog();

    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // From and To buttons have ids of their own, so one map serves both groups. The handlers use
    // at(), which throws for an id that is not entered here.
    m_radioKinds.insert({ IDC_FROM_HEX, Hex });
    m_radioKinds.insert({ IDC_FROM_DEC, Dec });
    m_radioKinds.insert({ IDC_FROM_OCT, Oct });
    m_radioKinds.insert({ IDC_FROM_BIN, Bin });
    m_radioKinds.insert({ IDC_TO_HEX, Hex });
    m_radioKinds.insert({ IDC_TO_DEC, Dec });
    m_radioKinds.insert({ IDC_TO_OCT, Oct });
    m_radioKinds.insert({ IDC_TO_BIN, Bin });

    // The checked buttons match the starting values of m_fromKind and m_toKind, Hex and Dec; a
    // change to one side needs the same change to the other.
    CheckRadioButton(IDC_FROM_HEX, IDC_FROM_BIN, IDC_FROM_HEX);
    CheckRadioButton(IDC_TO_HEX, IDC_TO_BIN, IDC_TO_DEC);
    CheckRadioButton(IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED, IDC_SHOW_CONVERTED);

    m_edit.SetWindowText("Drag and drop a file on me.");

    m_banner.AttachToParent(this, EDGE_TOP, IDC_BANNER);
    m_banner.SetBannerSize(60);
    m_banner.SetTitle("Corvane Demo");
    m_banner.SetCaption("Radix conversion with the Corvane engine");
    m_banner.SetFillColor1(GetSysColor(COLOR_BTNFACE));
    m_banner.SetFillColor2(RGB(205, 192, 86));
    m_banner.SetEdgeColor(GetSysColor(COLOR_BTNFACE));
    // Text in the colour of button text stays readable on the button face of a dark theme too.
    m_banner.SetTitleColor(GetSysColor(COLOR_BTNTEXT));
    m_banner.SetCaptionColor(GetSysColor(COLOR_BTNTEXT));
    m_banner.SetIcon(::LoadIcon(AfxGetResourceHandle(), IDR_MAINFRAME), ICON_AFTER_TEXT | ICON_ALIGN_MIDDLE, true);

    // This comes after the hint text is set, which would otherwise replace the text of the opened
    // file.
    if (m_startFile)
        m_edit.OpenFile(m_startFile->str());

    // TRUE leaves it to the system to give the first control the focus.
    return TRUE;
}

void CCorvane_demoDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of a WM_SYSCOMMAND id for itself, so they are masked off:
    // 0xF012 compares as 0xF010. IDM_ABOUTBOX must therefore have those bits clear.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

// Minimised, the dialog shows the program icon centred in its client area.
void CCorvane_demoDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // Making the paint context also marks the area as painted; without it the paint message would
    // keep coming back.
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Adding 1 rounds an odd gap up: a width of 37 and an icon of 32 give (37 - 32 + 1) / 2 = 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CCorvane_demoDlg::OnQueryDragIcon()
{
    return m_hIcon;
}

// Files dropped anywhere but on the edit view are not read.
void CCorvane_demoDlg::OnDropFiles(HDROP)
{
    Default();
}

void CCorvane_demoDlg::OnFromKind(UINT nID)
{
    m_fromKind = m_radioKinds.at(nID);
    m_edit.SetKinds(m_fromKind, m_toKind);
    m_edit.ShowConverted();
}

void CCorvane_demoDlg::OnToKind(UINT nID)
{
    // The parsed values depend only on the From kind, so a new To kind just formats them again,
    // while a new From kind makes the text be parsed anew.
    m_toKind = m_radioKinds.at(nID);
    m_edit.SetKinds(m_fromKind, m_toKind);
    m_edit.ShowConverted();
}

void CCorvane_demoDlg::OnShowText(UINT nID)
{
    if (nID == IDC_SHOW_ORIGINAL) {
        m_edit.ShowOriginal();
        // The kind handlers switch the view to the converted text, which would contradict a
        // checked Show Original button, so they are out of reach while the original is shown.
        EnableKindRadios(FALSE);
    } else {
        m_edit.ShowConverted();
        EnableKindRadios(TRUE);
    }
}

void CCorvane_demoDlg::EnableKindRadios(BOOL enable)
{
    // Walks From and To as one run of ids, from the first From button to the last To button; an id
    // without a control is skipped.
    for (int id = IDC_FROM_HEX; id <= IDC_TO_BIN; ++id) {
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(enable);
    }
}

// Size messages that come while the dialog is being made, before the banner
// has a window, get only the base handling.
void CCorvane_demoDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_banner.GetSafeHwnd())
        m_banner.RelayoutInParent();
}

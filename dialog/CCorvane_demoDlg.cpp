/*
 * Connects the main dialog's radio buttons, menus, keys and banner to the edit view m_edit, which
 * does the reading, converting and saving. A choice of base arrives as a command whose id is a
 * radio button's id, whether it came from a click, the edit view's menu or an accelerator; the
 * handler checks that button, looks up the kind and passes both kinds to m_edit. The buttons hold
 * the state that the menu and the view toggle read back. OnInitDialog has to fill m_radioKinds and
 * attach the controls before such commands can be handled.
 */
#include "CCorvane_demoDlg.h"

#include "CAboutDlg.h"

#include <iterator>
#include <string>

#include <winsys/CFileDialog.h>
#include <winsys/CMenu.h>
#include <winsys/Icons.h>
#include <winsys/CPaintDC.h>
#include <winsys/MessageBox.h>
#include <winsys/ResourceId.h>
#include <winsys/SysColors.h>
#include <winsys/SystemMetrics.h>

// Each range sends a whole radio group to one handler, which gets the id as nID, so the ids of a
// group must be consecutive.
BEGIN_MESSAGE_MAP(CCorvane_demoDlg, CDialog)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_DROPFILES()
    ON_COMMAND_RANGE(IDC_FROM_HEX, IDC_FROM_BIN, &CCorvane_demoDlg::OnFromKind)
    ON_COMMAND_RANGE(IDC_TO_HEX, IDC_TO_BIN, &CCorvane_demoDlg::OnToKind)
    ON_COMMAND_RANGE(IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED, &CCorvane_demoDlg::OnShowText)
    ON_COMMAND(ID_TOGGLE_VIEW, &CCorvane_demoDlg::OnToggleView)
    ON_COMMAND(ID_FILE_OPEN, &CCorvane_demoDlg::OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE_AS, &CCorvane_demoDlg::OnFileSaveAs)
    ON_WM_INITMENUPOPUP()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The keys of programmer calculators: F5 to F8 the target base, with Shift
// the source base, in the order of the buttons; F9 the other view.
const ACCEL kAccelerators[] = {
    { FVIRTKEY, VK_F5, IDC_TO_HEX },
    { FVIRTKEY, VK_F6, IDC_TO_DEC },
    { FVIRTKEY, VK_F7, IDC_TO_OCT },
    { FVIRTKEY, VK_F8, IDC_TO_BIN },
    { FVIRTKEY | FSHIFT, VK_F5, IDC_FROM_HEX },
    { FVIRTKEY | FSHIFT, VK_F6, IDC_FROM_DEC },
    { FVIRTKEY | FSHIFT, VK_F7, IDC_FROM_OCT },
    { FVIRTKEY | FSHIFT, VK_F8, IDC_FROM_BIN },
    { FVIRTKEY, VK_F9, ID_TOGGLE_VIEW },
    { FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN },
    { FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_AS },
};

// AppendChoices picks a label by its distance from the group's first id, so these arrays must keep
// the order of the ids. The part after the tab only shows the key; kAccelerators makes it work.
constexpr LPCTSTR kFromLabels[] = { "&Hex\tShift+F5", "&Dec\tShift+F6", "&Oct\tShift+F7", "&Bin\tShift+F8" };
constexpr LPCTSTR kToLabels[] = { "&Hex\tF5", "&Dec\tF6", "&Oct\tF7", "&Bin\tF8" };
constexpr LPCTSTR kShowLabels[] = { "&Original\tF9", "&Converted\tF9" };

// Pairs of a description and a pattern, separated by bars, with a double bar at the end.
constexpr LPCTSTR kFileFilter = "Text files (*.txt)|*.txt|All files (*)|*||";

}

CCorvane_demoDlg::CCorvane_demoDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
{
    m_hIcon = ::LoadIcon(AfxGetResourceHandle(), IDR_MAINFRAME);
}

CCorvane_demoDlg::~CCorvane_demoDlg()
{
    // The table is made in OnInitDialog, so a dialog that was never shown has none to destroy.
    if (m_hAccel)
        DestroyAcceleratorTable(m_hAccel);
}

void CCorvane_demoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT_VIEW, m_edit);
}

BOOL CCorvane_demoDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_edit to its control; the edit view
    // cannot be used before it.
    CDialog::OnInitDialog();

    // With FALSE the window gets its own copy of the system menu, which can be changed without
    // affecting other windows.
    if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        pSysMenu->AppendMenu(MF_SEPARATOR);
        pSysMenu->AppendMenu(MF_STRING, IDM_OPEN, "&Open...\tCtrl+O");
        pSysMenu->AppendMenu(MF_STRING, IDM_SAVE_AS, "&Save As...\tCtrl+S");
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }
    m_hAccel = CreateAcceleratorTable(kAccelerators, static_cast<int>(std::size(kAccelerators)));

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // Both groups share one map, since their ids differ. The handlers look ids up with at(), which
    // throws for a missing one, so a new radio button needs an entry here.
    m_radioKinds.insert({ IDC_FROM_HEX, Hex });
    m_radioKinds.insert({ IDC_FROM_DEC, Dec });
    m_radioKinds.insert({ IDC_FROM_OCT, Oct });
    m_radioKinds.insert({ IDC_FROM_BIN, Bin });
    m_radioKinds.insert({ IDC_TO_HEX, Hex });
    m_radioKinds.insert({ IDC_TO_DEC, Dec });
    m_radioKinds.insert({ IDC_TO_OCT, Oct });
    m_radioKinds.insert({ IDC_TO_BIN, Bin });

    // These calls only set the check marks and run no handler, so the starting choice, Hex to Dec,
    // has to agree with the initial m_fromKind and m_toKind.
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

    // The file is opened after the hint text is set; the other way round, the hint would replace
    // the file's text.
    if (m_startFile)
        m_edit.OpenFile(m_startFile->str());

    // TRUE leaves it to the dialog to put the focus on its first control.
    return TRUE;
}

void CCorvane_demoDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of a system command itself, so they are masked off: 0xF012
    // becomes 0xF010. The dialog's own ids must therefore have these bits zero to match a case.
    switch (nID & 0xFFF0) {
    case IDM_ABOUTBOX: {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        break;
    }
    case IDM_OPEN:
        OnFileOpen();
        break;
    case IDM_SAVE_AS:
        OnFileSaveAs();
        break;
    default:
        CDialog::OnSysCommand(nID, lParam);
        break;
    }
}

BOOL CCorvane_demoDlg::PreTranslateMessage(MSG* msg)
{
    // The accelerators come first, before the dialog's own key handling or the edit view can use
    // the key. A translated key has already sent its command and must go no further.
    if (m_hAccel && ::TranslateAccelerator(m_hWnd, m_hAccel, msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

// Minimised, the dialog shows the program icon centred in its client area.
void CCorvane_demoDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Adding 1 rounds an odd remainder up: in a client area 37 wide, a 32-wide icon starts at (37
    // - 32 + 1) / 2 = 3.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CCorvane_demoDlg::OnQueryDragIcon()
{
    // Icon and cursor handles are interchangeable in Win32, so the icon can serve as the cursor.
    return m_hIcon;
}

// Files dropped anywhere but on the edit view are not read.
void CCorvane_demoDlg::OnDropFiles(HDROP)
{
    Default();
}

// A choice comes from a click on a radio button, which checks itself, or
// from a menu entry or a key, which check it here; a disabled button's
// choice does nothing, as a click on it does.
bool CCorvane_demoDlg::CanChoose(int id) const
{
    // An id without a control counts as one that cannot be chosen.
    const CWnd* radio = GetDlgItem(id);
    return radio && radio->IsWindowEnabled();
}

void CCorvane_demoDlg::OnFromKind(UINT nID)
{
    // An accelerator sends its command whatever the state of the button, so F5 to F8 have to be
    // stopped here while the original text is shown.
    if (!CanChoose(static_cast<int>(nID)))
        return;
    CheckRadioButton(IDC_FROM_HEX, IDC_FROM_BIN, static_cast<int>(nID));
    m_fromKind = m_radioKinds.at(nID);
    // SetKinds takes both bases, so the one not changed is passed again from its member. After
    // Shift+F8 with Dec as the target it gets Bin and Dec.
    m_edit.SetKinds(m_fromKind, m_toKind);
    m_edit.ShowConverted();
}

void CCorvane_demoDlg::OnToKind(UINT nID)
{
    if (!CanChoose(static_cast<int>(nID)))
        return;
    CheckRadioButton(IDC_TO_HEX, IDC_TO_BIN, static_cast<int>(nID));
    m_toKind = m_radioKinds.at(nID);
    m_edit.SetKinds(m_fromKind, m_toKind);
    m_edit.ShowConverted();
}

void CCorvane_demoDlg::OnShowText(UINT nID)
{
    // A click has already checked its button, but F9 and the menu have not, and OnToggleView reads
    // the check mark to find the next view.
    CheckRadioButton(IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED, static_cast<int>(nID));
    if (nID == IDC_SHOW_ORIGINAL) {
        m_edit.ShowOriginal();
        // The bases have no bearing on the original text. Disabling their buttons also makes
        // CanChoose refuse the keys and gray the menu entries, until the converted view enables
        // them again.
        EnableKindRadios(FALSE);
    } else {
        m_edit.ShowConverted();
        EnableKindRadios(TRUE);
    }
}

void CCorvane_demoDlg::OnToggleView()
{
    // Going through OnShowText keeps the buttons, the text and the enabled state in step for F9 as
    // for a click.
    OnShowText(IsDlgButtonChecked(IDC_SHOW_ORIGINAL) == BST_CHECKED ? IDC_SHOW_CONVERTED : IDC_SHOW_ORIGINAL);
}

// The chosen file is read as a drop of it is; cancelling changes nothing.
void CCorvane_demoDlg::OnFileOpen()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kFileFilter, this);
    if (chooser.DoModal() == IDOK)
        m_edit.OpenFile(chooser.GetPathName().str());
}

void CCorvane_demoDlg::OnFileSaveAs()
{
    // The default extension is added to a name typed without one: "notes" becomes "notes.txt".
    CFileDialog chooser(FALSE, "txt", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY, kFileFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    // SaveFile returns a message when something went wrong and an empty string otherwise.
    const std::string problem = m_edit.SaveFile(chooser.GetPathName().str());
    if (!problem.empty())
        MessageBox(this, problem.c_str(), nullptr, MB_OK | MB_ICONERROR);
}

// The edit view's menu gets, after its editing entries, Open and Save As and
// the three radio groups, each entry in the state of its button.
void CCorvane_demoDlg::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    // The system menu is passed over, as OnInitDialog has already given it its own Open and Save
    // As entries.
    if (bSysMenu || !pPopupMenu)
        return;
    pPopupMenu->AppendMenu(MF_SEPARATOR);
    pPopupMenu->AppendMenu(MF_STRING, ID_FILE_OPEN, "Op&en...\tCtrl+O");
    pPopupMenu->AppendMenu(MF_STRING, ID_FILE_SAVE_AS, "Sa&ve As...\tCtrl+S");
    pPopupMenu->AppendMenu(MF_SEPARATOR);
    AppendChoices(*pPopupMenu, "&From", IDC_FROM_HEX, IDC_FROM_BIN, kFromLabels);
    AppendChoices(*pPopupMenu, "T&o", IDC_TO_HEX, IDC_TO_BIN, kToLabels);
    AppendChoices(*pPopupMenu, "&Show", IDC_SHOW_ORIGINAL, IDC_SHOW_CONVERTED, kShowLabels);
}

void CCorvane_demoDlg::AppendChoices(CMenu& menu, LPCTSTR title, int first, int last, const LPCTSTR* labels)
{
    CMenu choices;
    choices.CreatePopupMenu();
    for (int id = first; id <= last; ++id) {
        // The state is read from the buttons each time the menu is built, so no separate copy of
        // it has to be kept up to date.
        const UINT checked = IsDlgButtonChecked(id) == BST_CHECKED ? MF_CHECKED : 0;
        const UINT grayed = CanChoose(id) ? 0 : MF_GRAYED;
        choices.AppendMenu(MF_STRING | MF_RADIOCHECK | checked | grayed, static_cast<UINT_PTR>(id), labels[id - first]);
    }
    // Detach gives up ownership of the handle: the parent menu now destroys the submenu. Without
    // it the destructor of choices would destroy a menu still in use.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(choices.Detach()), title);
}

void CCorvane_demoDlg::EnableKindRadios(BOOL enable)
{
    // One loop covers both groups, from the first source button to the last target button, so the
    // ids of any other controls must stay out of this range. Ids without a control are skipped.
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
    // The banner follows the dialog's new size, so it is laid out after the base class has handled
    // the message.
    if (m_banner.GetSafeHwnd())
        m_banner.RelayoutInParent();
}

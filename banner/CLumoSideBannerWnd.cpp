#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CGdiObject.h>
#include <winsys/Icons.h>
#include <winsys/Modules.h>

namespace {

constexpr LPCTSTR kClassName = "LumoSideBanner";

// Copies the description of a point-size font made for the screen.
void MakeFontDescription(int tenthsOfPoint, LPCTSTR face, LOGFONT& description)
{
    CFont font;
    font.CreatePointFont(tenthsOfPoint, face);
    font.GetLogFont(&description);
}

}

BEGIN_MESSAGE_MAP(CLumoSideBannerWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CLumoSideBannerWnd::CLumoSideBannerWnd()
    : CWndUtil(kClassName)
{
    RegisterWndClass();
    MakeFontDescription(110, "Tahoma Bold", m_titleFont);
    MakeFontDescription(85, "Tahoma", m_captionFont);
    // Without the module, or without its function, painting uses FillGradient.
    m_msimg32 = ::LoadLibrary("MSIMG32.DLL");
    if (m_msimg32)
        m_gradientFill = reinterpret_cast<PFNGRADIENTFILL>(::GetProcAddress(m_msimg32, "GradientFill"));
}

// A shared icon, such as the program's, stays valid whatever release is
// asked of it, so releasing it here leaves it to its other users.
CLumoSideBannerWnd::~CLumoSideBannerWnd()
{
    if (m_pattern && m_ownPattern)
        ::DeleteObject(m_pattern);
    if (m_icon && m_ownIcon)
        ::DestroyIcon(m_icon);
    if (m_msimg32)
        ::FreeLibrary(m_msimg32);
}

BOOL CLumoSideBannerWnd::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context)
{
    return CWnd::Create(kClassName, "", style | WS_CHILD, rect, parent, id, context);
}

void CLumoSideBannerWnd::SetTitle(LPCTSTR text)
{
    m_title = text;
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CLumoSideBannerWnd::SetCaption(LPCTSTR text)
{
    m_caption = text;
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CLumoSideBannerWnd::SetFillColor1(COLORREF color)
{
    m_fillColor1 = color;
}

void CLumoSideBannerWnd::SetFillColor2(COLORREF color)
{
    m_fillColor2 = color;
}

void CLumoSideBannerWnd::SetEdgeColor(COLORREF color)
{
    m_edgeColor = color;
}

void CLumoSideBannerWnd::SetTitleColor(COLORREF color)
{
    m_titleColor = color;
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CLumoSideBannerWnd::SetCaptionColor(COLORREF color)
{
    m_captionColor = color;
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

bool CLumoSideBannerWnd::SetIcon(HICON icon, UINT flags, bool own)
{
    bool result = true;
    // Handing back the icon the banner already owns must not free the icon it goes on to keep.
    if (m_ownIcon && m_icon && m_icon != icon)
        ::DestroyIcon(m_icon);
    m_ownIcon = own;
    m_iconFlags = flags;
    m_icon = icon;
    if (icon) {
        ICONINFO info;
        if (::GetIconInfo(icon, &info)) {
            // Without a colour bitmap the icon keeps the extent read before.
            BITMAP description;
            if (info.hbmColor && ::GetObject(info.hbmColor, sizeof description, &description))
                m_iconBitmap = description;
            else
                result = false;
            if (info.hbmColor)
                ::DeleteObject(info.hbmColor);
            if (info.hbmMask)
                ::DeleteObject(info.hbmMask);
        } else {
            result = false;
        }
    }
    if (GetSafeHwnd() && icon)
        Invalidate(TRUE);
    return result;
}

void CLumoSideBannerWnd::SetTitleFont(CFont* font)
{
    if (!font)
        return;
    font->GetLogFont(&m_titleFont);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CLumoSideBannerWnd::SetCaptionFont(CFont* font)
{
    if (!font)
        return;
    font->GetLogFont(&m_captionFont);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CLumoSideBannerWnd::GetTitleFont(LOGFONT* font) const
{
    if (font)
        *font = m_titleFont;
}

void CLumoSideBannerWnd::GetCaptionFont(LOGFONT* font) const
{
    if (font)
        *font = m_captionFont;
}

void CLumoSideBannerWnd::SetPatternBitmap(HBITMAP bitmap, bool own)
{
    // As with SetIcon, the bitmap the banner already owns survives being handed back.
    if (m_pattern && m_ownPattern && m_pattern != bitmap)
        ::DeleteObject(m_pattern);
    m_ownPattern = own;
    m_pattern = bitmap;
}

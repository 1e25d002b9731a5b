#pragma once

#include <banner/BannerFlags.h>
#include <banner/CWndUtil.h>

#include <winsys/CDC.h>
#include <winsys/CFont.h>
#include <winsys/CString.h>
#include <winsys/CWnd.h>
#include <winsys/GdiTypes.h>
#include <winsys/GradientFill.h>
#include <winsys/MessageMap.h>

// A strip of fixed thickness docked along one edge of its parent window. It
// enlarges the parent, moves the parent's other controls out of its way and
// shows a title, a caption and an icon over a solid, gradient or pattern
// background, composed off-screen and copied to the window in one step.
class CLumoSideBannerWnd : public CWnd, public CWndUtil {
public:
    CLumoSideBannerWnd();
    ~CLumoSideBannerWnd() override;

    using CWnd::Create;
    // Creates the banner's window as a child of the parent; rect is in the parent's client coordinates.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, CCreateContext* context = nullptr);

    // Docking. Until AttachToParent has made the window, the other operations only store their values.
    BOOL AttachToParent(CWnd* parent, DWORD edge, UINT id);
    void SetBannerSize(int size);
    void RelayoutInParent();
    void SetEdge(DWORD edge);
    void ShiftSiblings(int distance);

    // Appearance.
    void SetTitle(LPCTSTR text);
    void SetCaption(LPCTSTR text);
    void SetFillColor1(COLORREF color);
    void SetFillColor2(COLORREF color);
    void SetEdgeColor(COLORREF color);
    // The text colours; both black unless set.
    void SetTitleColor(COLORREF color);
    void SetCaptionColor(COLORREF color);
    bool SetIcon(HICON icon, UINT flags, bool own);
    void SetTitleFont(CFont* font);
    void SetCaptionFont(CFont* font);
    void GetTitleFont(LOGFONT* font) const;
    void GetCaptionFont(LOGFONT* font) const;
    void SetPatternBitmap(HBITMAP bitmap, bool own);

protected:
    // The drawing steps of a paint, in banner client coordinates; a derived class may replace any of them.
    virtual void DrawBackground(CDC* dc, CRect rect);
    virtual void DrawBannerText(CDC* dc, CRect rect);
    virtual void DrawEdgeLine(CDC* dc, CRect rect);
    // Draws the icon and takes its room out of rect.
    virtual void DrawBannerIcon(CDC* dc, CRect& rect);

    // Fills rect with bands of one pixel from colour B (left or top) to colour A, A and B exchanged first when swap is set.
    void FillGradient(CDC* dc, COLORREF colorA, COLORREF colorB, CRect rect, bool horizontal, bool swap);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

    CWnd* m_parent = nullptr;
    int m_size = 50;
    DWORD m_edge = 0;
    DWORD m_fillMode = FILL_GRADIENT;
    DWORD m_iconFlags = ICON_AFTER_TEXT;
    CString m_title = "This is the sample title";
    CString m_caption = "This is the sample caption...";
    HICON m_icon = nullptr;
    bool m_ownIcon = false;
    // The icon extent is zero until SetIcon has read one.
    BITMAP m_iconBitmap {};
    HBITMAP m_pattern = nullptr;
    bool m_ownPattern = false;
    PFNGRADIENTFILL m_gradientFill = nullptr;
    HMODULE m_msimg32 = nullptr;
    CPoint m_titleOffset { 5, 3 };
    CPoint m_captionOffset { 4, 10 };
    LOGFONT m_titleFont {};
    LOGFONT m_captionFont {};
    COLORREF m_fillColor1 = RGB(255, 255, 255);
    COLORREF m_fillColor2 = RGB(128, 128, 192);
    COLORREF m_edgeColor = RGB(0, 0, 0);
    COLORREF m_titleColor = RGB(0, 0, 0);
    COLORREF m_captionColor = RGB(0, 0, 0);

private:
    bool IsDocked() const { return m_parent && GetSafeHwnd(); }
    void FillBackgroundGradient(CDC* dc, const CRect& rect);
    void FillBackgroundPattern(CDC* dc, const CRect& rect);
};

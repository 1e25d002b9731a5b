#pragma once

// A top-level window to dock banners on, shaped like the program's dialog:
// 600 × 400 at (100, 80) with one control at (10, 20)–(110, 40).
// Like the dialog, its size handler re-fits the banner.

#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CWnd.h>
#include <winsys/MessageMap.h>
#include <winsys/WindowClass.h>

class ParentWindow : public CWnd {
public:
    static constexpr UINT kControlId = 1001;

    ParentWindow()
    {
        WNDCLASS wndClass;
        wndClass.lpfnWndProc = ::DefWindowProc;
        wndClass.hInstance = AfxGetInstanceHandle();
        wndClass.lpszClassName = "BannerTestParent";
        AfxRegisterClass(&wndClass);
        CreateEx(0, "BannerTestParent", "Banner test", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                 CRect(100, 80, 700, 480), nullptr, 0);
        control.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 40), this, kControlId);
    }

    CRect Outer() const
    {
        CRect rect;
        GetWindowRect(&rect);
        return rect;
    }

    CRect Client() const
    {
        CRect rect;
        GetClientRect(&rect);
        return rect;
    }

    // The frame of the layer: what the outer rectangle adds to the client area.
    CSize Frame() const { return { Outer().Width() - Client().Width(), Outer().Height() - Client().Height() }; }

    // A child window's outer rectangle in this window's client coordinates.
    CRect PlaceOf(const CWnd& child) const
    {
        CRect rect;
        child.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    }

    CWnd control;
    // Re-fitted by the size handler once it has a window, as the dialog does.
    CLumoSideBannerWnd* banner = nullptr;

protected:
    void OnSize(UINT type, int cx, int cy)
    {
        CWnd::OnSize(type, cx, cy);
        if (banner && banner->GetSafeHwnd())
            banner->RelayoutInParent();
    }

    DECLARE_MESSAGE_MAP()
};

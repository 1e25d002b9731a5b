#pragma once

// The surface of a window during its WM_PAINT handler. Making it sends the
// window WM_ERASEBKGND with this surface; a handler that returns TRUE has
// erased (or means to cover) the background itself, and the default erase
// does not run. Outside the window's paint the surface draws nowhere.

#include <winsys/CDC.h>

#include <memory>

class CWnd;

namespace winsys {
struct PaintSession;
}

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    // TRUE when the background still needs erasing.
    BOOL fErase = FALSE;
    RECT rcPaint {};
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;

private:
    std::unique_ptr<winsys::PaintSession> m_session;
};

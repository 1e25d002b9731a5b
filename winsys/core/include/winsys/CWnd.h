#pragma once

// A window object. It is attached to a window of the layer (m_hWnd) and
// receives that window's messages through its message map; what the map
// does not handle, and what a handler passes on with Default, gets the
// window's default handling, which for controls is the control's own behaviour.

#include <winsys/CCmdTarget.h>
#include <winsys/CString.h>
#include <winsys/Messages.h>
#include <winsys/WindowPos.h>
#include <winsys/WindowStyles.h>

class CDC;
class CMenu;
struct CCreateContext;

namespace winsys {
struct WindowAccess;
}

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    // Destroys the window if it still exists.
    ~CWnd() override;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The object attached to the window, or a stand-in that lives as long as
    // the window; null for a handle that is no window.
    static CWnd* FromHandle(HWND window);

    // Attach and SubclassWindow bind this object to an existing window, so
    // that its message map sees the window's messages first. They fail when
    // the window has an object already.
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Creates a window of a registered class (or of the built-in classes
    // "BUTTON", "EDIT" and "STATIC"), attached to this object. rect is in the
    // parent's client coordinates for a child and in screen coordinates
    // otherwise. Not virtual, so that a derived class may declare a Create
    // of its own without hiding this one.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, CCreateContext* context = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();

    // Delivers the message at once through the window's message map.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    CWnd* GetParent() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    int GetDlgCtrlID() const;
    CWnd* GetDlgItem(int id) const;

    // The outer rectangle in screen coordinates; for a top-level window it
    // includes the frame.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    // Coordinates are those of GetWindowRect for a top-level window and the
    // parent's client coordinates for a child. The window gets WM_SIZE before
    // this returns when its client size changed.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE) { MoveWindow(&rect, repaint); }

    void Invalidate(BOOL erase = TRUE);

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    // Returns nonzero when the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    // Window text is 8-bit, each byte one Latin-1 character, and ends at its first NUL.
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int bufferSize) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;

    // Checking by code sends no notification.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;
    UINT IsDlgButtonChecked(int id) const;

    // The window's system menu, present when it has WS_SYSMENU; revert puts
    // back the standard entries and returns null.
    CMenu* GetSystemMenu(BOOL revert) const;
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    void DragAcceptFiles(BOOL accept = TRUE);

    CWnd* SetFocus();
    static CWnd* GetFocus();

    // The default handling of the message being handled.
    LRESULT Default();

    // Sees each press of a letter, digit or function key (WM_KEYDOWN,
    // WM_SYSKEYDOWN; the keys KeyMessages.h maps) before the window with the
    // focus does, this window's first, then its parents' in turn; TRUE takes
    // the key, so that the window with the focus never gets it. A dialog
    // translates its accelerators here.
    virtual BOOL PreTranslateMessage(MSG* msg);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after the window is gone and the object detached.
    virtual void PostNcDestroy() { }

    // The base handlers give the message its default handling.
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSize(UINT type, int cx, int cy);
    void OnSysCommand(UINT id, LPARAM lParam);
    void OnDropFiles(HDROP drop);

    DECLARE_MESSAGE_MAP()

private:
    friend struct winsys::WindowAccess;
};

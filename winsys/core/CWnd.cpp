/*
 * Ties CWnd objects to window records and gives messages their route through an object. Most
 * methods find the record by m_hWnd or pass the handle to the global function of the same name. A
 * message enters at WindowProc, is offered to the message map by OnWndMsg, and goes to
 * DefWindowProc if nobody took it. A handler that wants the standard behaviour as well calls
 * Default, which repeats the message being handled.
 */
#include <winsys/CWnd.h>

#include "Dispatch.h"
#include "Menu.h"
#include "SystemMenu.h"
#include "Window.h"
#include "WindowLifetime.h"
#include "WindowText.h"

#include <winsys/CMenu.h>
#include <winsys/CWinApp.h>
#include <winsys/DragDrop.h>
#include <winsys/WindowApi.h>

#include <QAbstractButton>
#include <QWidget>

#include <algorithm>
#include <cstring>

using winsys::Window;

namespace {

Window* recordOf(const CWnd* object)
{
    return winsys::findWindow(object->m_hWnd);
}

// Finds a radio button among the direct children. The kind is tested before the cast, which is
// valid only for button widgets, so a child of another kind with the same id is passed over.
QAbstractButton* checkableChild(const Window& parent, int id)
{
    for (HWND handle : parent.children) {
        const Window* child = winsys::findWindow(handle);
        if (child && child->id == id && child->kind == winsys::WindowKind::RadioButton)
            return static_cast<QAbstractButton*>(child->widget);
    }
    return nullptr;
}

}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd()
{
    // The application must not keep a pointer to a main window object that is going away.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    // By now the derived part of the object is gone, so virtual calls made while the window is
    // destroyed reach CWnd's own versions. A derived class that must see those messages has to
    // destroy its window earlier.
    if (recordOf(this))
        winsys::destroyWindow(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND window)
{
    Window* w = winsys::findWindow(window);
    if (!w)
        return nullptr;
    if (w->object)
        return w->object;
    if (!w->standIn) {
        w->standIn = std::make_unique<CWnd>();
        w->standIn->m_hWnd = window;
    }
    return w->standIn.get();
}

BOOL CWnd::Attach(HWND window)
{
    Window* w = winsys::findWindow(window);
    // Keeps the pairing one to one: it fails if this object already has a window, or if the window
    // is unknown or already has an object.
    if (m_hWnd || !w || w->object)
        return FALSE;
    w->object = this;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND window = m_hWnd;
    if (Window* w = recordOf(this); w && w->object == this)
        w->object = nullptr;
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    return Attach(window);
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    // Finds the control by id and attaches this object to it; a null parent or a control that
    // already has an object gives FALSE.
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext*)
{
    return CreateEx(0, className, windowName, style, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, void*)
{
    if (m_hWnd || !className)
        return FALSE;
    winsys::CreateParams params;
    params.exStyle = exStyle;
    params.className = className;
    params.text = windowName;
    params.style = style;
    params.rect = rect;
    params.parent = parent ? parent->m_hWnd : nullptr;
    params.id = static_cast<int>(id);
    // The object travels with the parameters, since this method does not set m_hWnd itself.
    params.object = this;
    return winsys::createWindow(params) != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!recordOf(this))
        return FALSE;
    winsys::destroyWindow(m_hWnd);
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return winsys::sendMessage(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

// Combines the stored style with the widget's present state, so that changes made through Qt show
// up too.
DWORD CWnd::GetStyle() const
{
    const Window* w = recordOf(this);
    if (!w)
        return 0;
    DWORD style = w->style;
    // isHidden concerns the widget itself, so a shown child of a hidden parent still reports
    // WS_VISIBLE, whereas IsWindowVisible returns FALSE for it.
    if (!w->widget->isHidden())
        style |= WS_VISIBLE;
    // This attribute marks a widget that was disabled itself; one that is disabled only through
    // its parent does not report WS_DISABLED.
    if (w->widget->testAttribute(Qt::WA_ForceDisabled))
        style |= WS_DISABLED;
    if (w->widget->isMinimized())
        style |= WS_MINIMIZE;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    const Window* w = recordOf(this);
    return w ? w->exStyle : 0;
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    // The corners are converted as separate points, and the rectangle is written back only after
    // both are done. The rectangle must not be null.
    POINT corners[2] = { { rect->left, rect->top }, { rect->right, rect->bottom } };
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
    *rect = { corners[0].x, corners[0].y, corners[1].x, corners[1].y };
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

BOOL CWnd::ShowWindow(int command)
{
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::IsWindowVisible() const
{
    const Window* w = recordOf(this);
    return w && w->widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    const Window* w = recordOf(this);
    return w && w->widget->isMinimized();
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const
{
    const Window* w = recordOf(this);
    return w && !w->widget->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::SetWindowText(LPCTSTR text)
{
    if (Window* w = recordOf(this))
        winsys::setWindowText(*w, text);
}

int CWnd::GetWindowText(LPTSTR buffer, int bufferSize) const
{
    const Window* w = recordOf(this);
    if (!w || !buffer || bufferSize <= 0)
        return 0;
    const std::string text = winsys::windowText(*w);
    // The copy ends at the first NUL and leaves room for the terminator: "Hello" in a buffer of 4
    // becomes "Hel", and 3 is returned.
    const auto length = std::min(std::strlen(text.c_str()), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

void CWnd::GetWindowText(CString& text) const
{
    const Window* w = recordOf(this);
    text = w ? winsys::windowText(*w).c_str() : "";
}

int CWnd::GetWindowTextLength() const
{
    const Window* w = recordOf(this);
    return w ? static_cast<int>(winsys::windowTextLength(*w)) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    const Window* w = recordOf(this);
    if (!w)
        return;
    for (HWND handle : w->children) {
        const Window* child = winsys::findWindow(handle);
        // Only radio buttons in the id range are touched. setChecked does not emit the clicked
        // signal, so the parent gets no BN_CLICKED for this change.
        if (child && child->id >= firstId && child->id <= lastId && child->kind == winsys::WindowKind::RadioButton)
            static_cast<QAbstractButton*>(child->widget)->setChecked(child->id == checkId);
    }
}

// Tries the ids in ascending order and returns the first checked one, or 0 when none is checked,
// so a button with id 0 cannot be told from no result.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    for (int id = firstId; id <= lastId; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    }
    return 0;
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    const Window* w = recordOf(this);
    const QAbstractButton* button = w ? checkableChild(*w, id) : nullptr;
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    Window* w = recordOf(this);
    if (!w)
        return nullptr;
    // Reverting yields no menu, so callers must ask again with FALSE to get the menu after the
    // reset.
    if (revert) {
        winsys::resetSystemMenu(*w);
        return nullptr;
    }
    winsys::Menu* menu = winsys::systemMenu(*w);
    return menu ? &menu->object() : nullptr;
}

// Goes out as a message, so a handler may take it first; the default handling stores the icon and
// returns the previous one, which becomes the result here.
HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const
{
    // The SendMessage member is not const, so this const method sends through the layer directly.
    return reinterpret_cast<HICON>(winsys::sendMessage(m_hWnd, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
}

void CWnd::DragAcceptFiles(BOOL accept)
{
    ::DragAcceptFiles(m_hWnd, accept);
}

CWnd* CWnd::SetFocus()
{
    // Must be read before the focus moves, or the new holder would be returned as the previous
    // one.
    CWnd* previous = GetFocus();
    if (Window* w = recordOf(this))
        w->widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

// Takes the parameters from the message frame and not from the handler, so changes a handler makes
// to its arguments have no effect here. Since window and message match the frame, the default
// handling can also pass on the Qt event the message stands for. Outside any message the result is
// 0.
LRESULT CWnd::Default()
{
    const winsys::MessageFrame* frame = winsys::currentMessage();
    return frame ? DefWindowProc(frame->message, frame->wParam, frame->lParam) : 0;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// The result of the message map counts only when OnWndMsg reports the message as handled;
// otherwise the default handling supplies it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const winsys::Message m { message, wParam, lParam };
    if (DispatchThroughMap(m, result))
        return TRUE;
    // Commands that the main window does not handle go on to the application.
    CWinApp* app = AfxGetApp();
    // The window's own map has had its chance by now. A command sent to any window other than the
    // main one stops here and falls to the default handling.
    return message == WM_COMMAND && app && app->m_pMainWnd == this && app->DispatchThroughMap(m, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return winsys::classWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::OnPaint()
{
    // The event filter holds the paint event back from the widget, so an override that omits this
    // call leaves the widget's own drawing undone.
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    // The result tells whether the background was filled; the default handling gives FALSE for a
    // window, other than a dialog, whose class has no brush.
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnDropFiles(HDROP)
{
    Default();
}

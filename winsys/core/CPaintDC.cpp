/*
 * Sets up a device context for a paint message, with a painter on the widget and the area to
 * redraw.
 */
#include <winsys/CPaintDC.h>

#include "Dispatch.h"

#include "gdi/QtAccess.h"

#include <winsys/CWnd.h>

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace winsys {

struct PaintSession {
    explicit PaintSession(QWidget* widget) : painter(widget) { }
    QPainter painter;
};

}

CPaintDC::CPaintDC(CWnd* window)
    : m_hWnd(window ? window->m_hWnd : nullptr)
{
    winsys::MessageFrame* paint = winsys::currentPaint(m_hWnd);
    // Outside a paint message there is no widget to draw on, so a memory context takes the output.
    if (!paint || !paint->receiver->isWidgetType()) {
        CreateCompatibleDC(nullptr);
        m_ps.hdc = m_hDC;
        return;
    }
    const QRect area = static_cast<const QPaintEvent*>(paint->event)->rect();
    m_session = std::make_unique<winsys::PaintSession>(static_cast<QWidget*>(paint->receiver));
    winsys::bindPainter(*this, m_session->painter, area);
    m_ps.hdc = m_hDC;
    // QRect::right() is left + width - 1, so the exclusive edge is computed: left 10 and width 20
    // give 30.
    m_ps.rcPaint = { area.left(), area.top(), area.left() + area.width(), area.top() + area.height() };
    m_ps.fErase = winsys::sendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_hDC), 0) ? FALSE : TRUE;
}

CPaintDC::~CPaintDC()
{
    // The surface goes before the painter it draws through.
    DeleteDC();
}

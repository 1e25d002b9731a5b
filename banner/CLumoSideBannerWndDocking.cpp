#include <banner/CLumoSideBannerWnd.h>

#include "DockedRect.h"

#include <winsys/WindowApi.h>

namespace {

// What the per-window step of ShiftSiblings needs to know.
struct ShiftRecord {
    const CLumoSideBannerWnd* banner;
    const CWnd* parent;
    int distance;
    DWORD edge;
};

// Moves one direct child of the parent across the docked edge. Children of
// other controls and the banner itself stay where they are.
BOOL CALLBACK ShiftOneSibling(HWND window, LPARAM param)
{
    const auto& record = *reinterpret_cast<const ShiftRecord*>(param);
    if (!window || window == record.banner->GetSafeHwnd())
        return TRUE;
    if (::GetParent(window) != record.parent->GetSafeHwnd())
        return TRUE;
    CRect rect;
    ::GetWindowRect(window, &rect);
    record.parent->ScreenToClient(&rect);
    if (record.edge & EDGE_LEFT)
        rect.OffsetRect(record.distance, 0);
    else if (record.edge & EDGE_TOP)
        rect.OffsetRect(0, record.distance);
    // On the right and bottom edges the window keeps its place but is still repainted.
    ::MoveWindow(window, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    return TRUE;
}

}

BOOL CLumoSideBannerWnd::AttachToParent(CWnd* parent, DWORD edge, UINT id)
{
    // An edge value without exactly one edge bit is refused like a missing
    // parent: it would leave the parent as it is while the banner covers it.
    // A banner docks once, so one that has its window is refused as well.
    if (!parent || !parent->GetSafeHwnd() || !IsSingleEdge(edge) || GetSafeHwnd())
        return FALSE;
    m_parent = parent;
    m_edge = edge;

    // The parent grows towards its right or bottom, whichever edge is docked.
    CRect outer;
    parent->GetWindowRect(&outer);
    if (edge & (EDGE_LEFT | EDGE_RIGHT))
        outer.right += m_size;
    else
        outer.bottom += m_size;
    parent->SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOZORDER | SWP_NOMOVE);
    ShiftSiblings(m_size);

    CRect client;
    parent->GetClientRect(&client);
    // A failed creation is reported; the parent stays enlarged and its controls shifted.
    return Create(WS_CHILD | WS_VISIBLE, DockedRect(client, m_edge, m_size), parent, id, nullptr);
}

void CLumoSideBannerWnd::ShiftSiblings(int distance)
{
    if (!m_parent || !m_parent->GetSafeHwnd())
        return;
    ShiftRecord record { this, m_parent, distance, m_edge };
    ::EnumChildWindows(m_parent->GetSafeHwnd(), ShiftOneSibling, reinterpret_cast<LPARAM>(&record));
}

void CLumoSideBannerWnd::SetBannerSize(int size)
{
    if (!IsDocked()) {
        m_size = size;
        return;
    }
    const int growth = size - m_size;
    if (m_edge & (EDGE_LEFT | EDGE_TOP))
        ShiftSiblings(growth);

    // On the right and bottom edges the parent's far side keeps its place on
    // the screen. The parent is placed in screen coordinates, which is right
    // for the top-level windows that the banner docks on.
    CRect outer;
    m_parent->GetWindowRect(&outer);
    if (m_edge & EDGE_LEFT)
        m_parent->SetWindowPos(nullptr, 0, 0, outer.Width() + growth, outer.Height(), SWP_NOZORDER | SWP_NOMOVE);
    else if (m_edge & EDGE_RIGHT)
        m_parent->SetWindowPos(nullptr, outer.left - growth, outer.top, outer.Width() + growth, outer.Height(),
                               SWP_NOZORDER);
    else if (m_edge & EDGE_TOP)
        m_parent->SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height() + growth, SWP_NOZORDER | SWP_NOMOVE);
    else if (m_edge & EDGE_BOTTOM)
        m_parent->SetWindowPos(nullptr, outer.left, outer.top - growth, outer.Width(), outer.Height() + growth,
                               SWP_NOZORDER);

    // The parent's size handler may have re-fitted the banner with the old
    // thickness meanwhile; this places it with the new one.
    CRect client;
    m_parent->GetClientRect(&client);
    const CRect strip = DockedRect(client, m_edge, size);
    MoveWindow(&strip, TRUE);
    m_parent->Invalidate(TRUE);
    m_size = size;
}

void CLumoSideBannerWnd::RelayoutInParent()
{
    if (!IsDocked())
        return;
    CRect client;
    m_parent->GetClientRect(&client);
    const CRect strip = DockedRect(client, m_edge, m_size);
    MoveWindow(&strip, TRUE);
}

void CLumoSideBannerWnd::SetEdge(DWORD edge)
{
    // Values without exactly one edge bit are ignored, so the banner never
    // leaves a valid edge for an undefined one.
    if ((edge & EDGE_MASK) == (m_edge & EDGE_MASK) || !IsSingleEdge(edge))
        return;
    if (!IsDocked()) {
        m_edge = edge;
        return;
    }
    const int size = m_size;
    SetBannerSize(0);
    m_edge = edge;
    SetBannerSize(size);
    CRect client;
    m_parent->GetClientRect(&client);
    const CRect strip = DockedRect(client, m_edge, size);
    MoveWindow(&strip, TRUE);
    m_parent->Invalidate(TRUE);
}

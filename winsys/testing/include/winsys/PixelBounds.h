#pragma once

// Where pixels of a kind lie on a surface, for tests that check what was painted.

#include <winsys/CDC.h>

#include <functional>

namespace winsys::test {

// The smallest rectangle inside area that holds every pixel of dc that
// matches; empty when none does.
CRect boundsOf(const CDC& dc, CRect area, const std::function<bool(COLORREF)>& matches);
CRect boundsOfColor(const CDC& dc, CRect area, COLORREF color);

}

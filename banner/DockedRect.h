#pragma once

#include <winsys/WinTypes.h>

// Returns the strip of the given thickness along one edge of the client
// rectangle. The edge bits are tested left, right, top, bottom and the first
// one set decides; with no edge bit the strip is the whole client rectangle.
CRect DockedRect(CRect client, DWORD edge, int thickness);

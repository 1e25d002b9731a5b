/*
 * Cuts a strip from a client rectangle by moving only the side opposite the docked edge.
 */
#include "DockedRect.h"

#include <banner/BannerFlags.h>

CRect DockedRect(CRect client, DWORD edge, int thickness)
{
    // For a client 300 wide from 0, EDGE_RIGHT with thickness 50 gives left 250.
    if (edge & EDGE_LEFT)
        client.right = client.left + thickness;
    else if (edge & EDGE_RIGHT)
        client.left = client.right - thickness;
    else if (edge & EDGE_TOP)
        client.bottom = client.top + thickness;
    else if (edge & EDGE_BOTTOM)
        client.top = client.bottom - thickness;
    return client;
}

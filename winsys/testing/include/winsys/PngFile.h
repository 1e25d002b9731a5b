#pragma once

#include <winsys/WinTypes.h>

class CDC;

// Writes a bitmap, or the bitmap selected into a memory or image surface, to
// a PNG file at its full device resolution. Returns FALSE when there is no
// such bitmap or the file cannot be written.
BOOL SavePng(HBITMAP bitmap, LPCSTR path);
BOOL SavePng(const CDC& dc, LPCSTR path);

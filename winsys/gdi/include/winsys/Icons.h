#pragma once

#include <winsys/GdiTypes.h>

#include <cstddef>

// Icons. A shared icon comes from the program's icon resources and stays
// valid for the whole run, whatever release is asked of it; an owned icon is
// made by CreateIconIndirect and freed by its one DestroyIcon.

// Registers the icon resource id from the bytes of an image file (.ico with
// all its sizes, .png ...). The bytes are copied and decoded at the first
// LoadIcon; a later registration of the same id replaces an undecoded one.
void RegisterIconResource(UINT id, const void* data, std::size_t size);

// Returns the shared icon of the resource id, or null when no resource of
// that id exists or its bytes are no image. The program has one module, so
// the instance is not looked at.
HICON LoadIcon(HINSTANCE instance, UINT id);

// Makes an owned icon from a colour bitmap and a mask (1 = transparent; a
// null mask leaves the colour bitmap's own transparency). The icon copies the
// pixels; the bitmaps stay the caller's. Icons need a colour bitmap.
HICON CreateIconIndirect(const ICONINFO* info);

// Frees an owned icon; TRUE and nothing else for a shared one, FALSE for a dead handle.
BOOL DestroyIcon(HICON icon);

// Hands out new colour (32-bit) and mask (1-bit) bitmaps of the icon's size,
// which the caller deletes. Shared icons have the standard icon size.
BOOL GetIconInfo(HICON icon, ICONINFO* info);

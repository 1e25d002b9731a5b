#pragma once

#include <winsys/GdiTypes.h>

// The base of the drawing-object wrappers. A wrapper owns the object whose
// handle it holds and deletes it when it goes; Detach gives the handle up
// without deleting it.
class CGdiObject {
public:
    HGDIOBJ m_hObject = nullptr;

    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    // Fails when this wrapper already holds an object or the handle is not a live object.
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    // Deletes the object and empties the wrapper; fails while the object is selected into a surface.
    BOOL DeleteObject();
    int GetObject(int size, void* buffer) const;
};

// Deletes a pen, brush, font or bitmap. Fails for a handle that is not a live
// object and for an object selected into a surface; stock objects stay.
BOOL DeleteObject(HGDIOBJ object);

// Copies the description of a bitmap (BITMAP) or a font (LOGFONT) into the
// buffer and returns the bytes written; with a null buffer returns the size
// needed; 0 on failure.
int GetObject(HGDIOBJ object, int size, void* buffer);

HGDIOBJ GetStockObject(int index);

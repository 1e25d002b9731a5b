/*
 * Ties wrappers to handles and decides when a graphics object is freed. Attach and Detach keep the
 * wrapper's m_hObject in step with the object's attached pointer, and the member DeleteObject
 * passes the detached handle to the free function.
 */
#include <winsys/CGdiObject.h>

#include "GdiObjectData.h"
#include "StockObjects.h"

using winsys::GdiObjectData;

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    GdiObjectData* data = GdiObjectData::find(object);
    if (m_hObject || !data)
        return FALSE;
    // A second wrapper borrows the handle; the first one stays the object's wrapper.
    if (!data->attached)
        data->attached = this;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    GdiObjectData* data = GdiObjectData::find(m_hObject);
    if (data && data->attached == this)
        data->attached = nullptr;
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs first, so the object does not keep a pointer to a wrapper that may be in its
    // destructor.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, void* buffer) const
{
    return ::GetObject(m_hObject, size, buffer);
}

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObjectData* data = GdiObjectData::find(object);
    // Surfaces hold plain pointers to their selected objects, so a selected one must stay.
    if (!data || data->selections > 0)
        return FALSE;
    // Stock objects are kept, yet the call succeeds.
    if (!data->stock)
        delete data;
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer)
{
    const GdiObjectData* data = GdiObjectData::find(object);
    return data ? data->describe(size, buffer) : 0;
}

HGDIOBJ GetStockObject(int index)
{
    GdiObjectData* object = winsys::stockObject(index);
    return object ? object->handle() : nullptr;
}

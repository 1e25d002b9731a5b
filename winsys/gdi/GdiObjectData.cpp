#include "GdiObjectData.h"

#include "HandleTable.h"

namespace winsys {

namespace {

HandleTable<GdiObjectData>& liveObjects()
{
    // Never destroyed, so that objects freed during exit still find it.
    static auto* table = new HandleTable<GdiObjectData>;
    return *table;
}

}

GdiObjectData::GdiObjectData(GdiKind kind)
    : m_kind(kind)
    , m_handle(liveObjects().add(this))
{
}

GdiObjectData::~GdiObjectData()
{
    liveObjects().remove(m_handle);
    // Wrappers must not delete the object again or keep its dead handle.
    if (attached)
        attached->m_hObject = nullptr;
    if (m_ownWrapper)
        m_ownWrapper->m_hObject = nullptr;
}

GdiObjectData* GdiObjectData::find(HGDIOBJ handle)
{
    return handle ? liveObjects().find(handle) : nullptr;
}

int GdiObjectData::describe(int, void*) const
{
    return 0;
}

CGdiObject* GdiObjectData::wrapper()
{
    return attached ? attached : ownWrapper();
}

CGdiObject* GdiObjectData::ownWrapper()
{
    if (!m_ownWrapper) {
        m_ownWrapper = makeWrapper();
        m_ownWrapper->m_hObject = handle();
    }
    return m_ownWrapper.get();
}

}

/*
 * Answers class membership questions by following static class records from derived to base, and
 * decides which exceptions may be deleted.
 */
#include <winsys/CException.h>
#include <winsys/CObject.h>

const CRuntimeClass* CObject::winsysRuntimeClass()
{
    static const CRuntimeClass info { "CObject", nullptr };
    return &info;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return winsysRuntimeClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr) {
        // Records are compared by address, and a class counts as derived from itself.
        if (c == base)
            return TRUE;
    }
    return FALSE;
}

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CResourceException, CException)

void CException::Delete()
{
    // The static object thrown by AfxThrowResourceException must survive Delete, so shared
    // exceptions are kept.
    if (!m_shared)
        delete this;
}

void AfxThrowResourceException()
{
    static CResourceException shared { CResourceException::Shared {} };
    throw &shared;
}

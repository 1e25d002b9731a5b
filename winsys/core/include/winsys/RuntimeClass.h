/*
 * Links each class descriptor to its base's, so that a type test can follow the chain.
 * DECLARE_DYNAMIC goes in the class body and IMPLEMENT_DYNAMIC in one source file, and the base
 * named there must supply winsysRuntimeClass itself.
 */
#pragma once

// Run-time class information: the class name and its base, for IsKindOf.

#include <winsys/WinTypes.h>

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    // A function rather than a pointer, so no descriptor depends on another one being initialized
    // first.
    const CRuntimeClass* (*m_pfnGetBaseClass)();

    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(theClass) (theClass::winsysRuntimeClass())

// Leaves the access at public for the members that follow it.
#define DECLARE_DYNAMIC(theClass)                                   \
public:                                                             \
    static const CRuntimeClass* winsysRuntimeClass();               \
    const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                  \
    const CRuntimeClass* theClass::winsysRuntimeClass()                         \
    {                                                                           \
        static const CRuntimeClass info { #theClass, &baseClass::winsysRuntimeClass }; \
        return &info;                                                           \
    }                                                                           \
    const CRuntimeClass* theClass::GetRuntimeClass() const { return winsysRuntimeClass(); }

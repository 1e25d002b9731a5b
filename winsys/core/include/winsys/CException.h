#pragma once

// The class library's exceptions, thrown as pointers and released with Delete.

#include <winsys/CObject.h>

// Throws the one shared CResourceException, so that running out of a
// resource needs no allocation; Delete leaves it alone.
[[noreturn]] void AfxThrowResourceException();

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Frees an exception made with new; the shared ones stay.
    void Delete();

protected:
    explicit CException(bool shared) : m_shared(shared) { }

private:
    bool m_shared;
};

// Out of a window-system resource, such as a window class that cannot be registered.
class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CResourceException() : CException(false) { }

private:
    friend void AfxThrowResourceException();
    struct Shared { };
    explicit CResourceException(Shared) : CException(true) { }
};

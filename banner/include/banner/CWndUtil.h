#pragma once

#include <winsys/CString.h>

// Registers a window class by name, once per program, for the windows of a
// control that creates its own by class name.
class CWndUtil {
public:
    explicit CWndUtil(LPCTSTR className);
    virtual ~CWndUtil();

    // Registers the class unless the program already knows it. A failed
    // registration throws the resource exception.
    virtual BOOL RegisterWndClass();

protected:
    CString m_className;
};

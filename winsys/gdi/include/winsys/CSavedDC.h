#pragma once

#include <winsys/CDC.h>

// Saves a surface's state for a scope: the objects selected and the colours
// and modes set within it are put back as they were when the scope ends,
// however it ends, so that no restore can be forgotten or come twice. It is
// declared after the objects it sees selected, so that it puts the
// surface's own back before they go.
class CSavedDC {
public:
    explicit CSavedDC(CDC& dc) : m_dc(dc), m_level(dc.SaveDC()) { }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;
    ~CSavedDC()
    {
        if (m_level != 0)
            m_dc.RestoreDC(m_level);
    }

private:
    CDC& m_dc;
    int m_level;
};

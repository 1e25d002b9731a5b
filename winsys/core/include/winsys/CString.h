#pragma once

// A string of 8-bit characters. Made from a C string it ends at the first
// NUL, as window text does; made from a pointer and a length it keeps every byte.

#include <winsys/WinTypes.h>

#include <string>


class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const char* text, int length);

    CString& operator=(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }

    operator LPCTSTR() const { return m_text.c_str(); }
    char operator[](int index) const { return m_text.at(static_cast<std::size_t>(index)); }
    const std::string& str() const { return m_text; }

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);

    // Loads the string resource id; an unknown id leaves the string empty and gives FALSE.
    BOOL LoadString(UINT id);

    // Gives room for at least minLength characters and a NUL; ReleaseBuffer
    // then takes the length given, or up to the first NUL for -1.
    LPTSTR GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b.m_text == (a ? a : ""); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }

private:
    std::string m_text;
};

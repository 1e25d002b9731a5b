/*
 * Implements a byte string over std::string, where a null pointer counts as empty text.
 */
#include <winsys/CString.h>

#include <winsys/StringTable.h>

#include <cstring>

CString::CString(const char* text)
    : m_text(text ? text : "")
{
}

CString::CString(const char* text, int length)
    : m_text(text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string())
{
}

CString& CString::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    m_text += other.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text)
        m_text += text;
    return *this;
}

BOOL CString::LoadString(UINT id)
{
    const std::string* text = winsys::findString(id);
    m_text = text ? *text : std::string();
    // An unknown id empties the string and returns FALSE; a registered empty string returns TRUE.
    return text != nullptr;
}

LPTSTR CString::GetBuffer(int minLength)
{
    // The buffer only grows, padded with NULs, and GetLength counts the padding until
    // ReleaseBuffer trims it.
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length cuts at the first NUL: "abc" written into a buffer of 10 leaves length 3.
    if (newLength < 0)
        m_text.resize(std::strlen(m_text.c_str()));
    else if (newLength < GetLength())
        m_text.resize(static_cast<std::size_t>(newLength));
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

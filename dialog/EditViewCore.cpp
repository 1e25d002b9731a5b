#include "EditViewCore.h"

#include "FileText.h"

namespace {
const std::string kDelimiters = ",; :h";
const std::string kSeparator = "; ";
}

void EditViewCore::SetKinds(RadixKind from, RadixKind to)
{
    m_fromKind = from;
    m_toKind = to;
}

void EditViewCore::LoadFile(const std::string& name)
{
    // The previous text's memory goes before the file is read, so two large
    // texts are never held at once; clear() alone would keep it.
    std::string().swap(m_text);
    m_text = ReadFileText(name);
}

std::string EditViewCore::ConvertedText()
{
    m_converter.parse(m_text, m_fromKind, kDelimiters);
    return m_converter.format(m_toKind, kSeparator);
}

#include <dialog/EditViewCore.h>

#include "FileText.h"

#include <new>

namespace {
const std::string kDelimiters = ",; :h";
const std::string kSeparator = "; ";
}

void EditViewCore::SetKinds(RadixKind from, RadixKind to)
{
    if (from != m_fromKind)
        m_parsed = false;
    m_fromKind = from;
    m_toKind = to;
}

void EditViewCore::LoadFile(const std::string& name)
{
    // The previous text and the converter's copy of it go before the file is
    // read, so two large texts are never held at once.
    Forget();
    m_text = ReadFileText(name);
}

std::string EditViewCore::ConvertedText()
{
    try {
        if (!m_parsed) {
            if (m_inConverter) {
                m_converter->parse(m_converter->text(), m_fromKind, kDelimiters);
            } else {
                m_inConverter = true;
                m_converter->parse(std::move(m_text), m_fromKind, kDelimiters);
            }
            m_parsed = true;
        }
        return m_converter->format(m_toKind, kSeparator);
    } catch (const std::bad_alloc&) {
        // Only the values or the conversion did not fit: the kept text stays
        // in the converter for every other view. Values that a parse left
        // part way are read again by the next conversion.
        return {};
    }
}

void EditViewCore::Forget()
{
    // clear() would keep the memory.
    std::string().swap(m_text);
    m_converter.emplace();
    m_parsed = false;
    m_inConverter = false;
}

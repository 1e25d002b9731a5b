#include "SelectionOffer.h"

#include "textview/ByteTextView.h"

#include <algorithm>
#include <new>

namespace {

const QString kPlainText = QStringLiteral("text/plain");

}

SelectionOffer::SelectionOffer(const ByteTextView* view, std::size_t start, std::size_t end)
    : m_view(view)
    , m_start(start)
    , m_end(end)
{
}

void SelectionOffer::keep()
{
    const ByteTextView* view = m_view.data();
    if (m_kept || !view)
        return;
    try {
        m_kept = view->text().substr(m_start, m_end - m_start);
    } catch (const std::bad_alloc&) {
        m_kept.emplace();
    }
}

QStringList SelectionOffer::formats() const
{
    return { kPlainText };
}

bool SelectionOffer::hasFormat(const QString& mimeType) const
{
    return mimeType == kPlainText;
}

// Each byte is one Latin-1 character, as in the view.
QVariant SelectionOffer::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType != kPlainText)
        return {};
    if (m_kept)
        return QString::fromLatin1(m_kept->data(), static_cast<qsizetype>(m_kept->size()));
    const ByteTextView* view = m_view.data();
    if (!view)
        return QString();
    const std::string& text = view->text();
    const std::size_t end = std::min(m_end, text.size());
    const std::size_t start = std::min(m_start, end);
    try {
        return QString::fromLatin1(text.data() + start, static_cast<qsizetype>(end - start));
    } catch (const std::bad_alloc&) {
        return QString();
    }
}

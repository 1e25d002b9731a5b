/*
 * Serves a range of a view's text as plain text, read on request in retrieveData until keep takes
 * a copy, which answers from then on.
 */
#include "SelectionOffer.h"

#include "Latin1Text.h"

#include <new>

namespace {

const QString kPlainText = QStringLiteral("text/plain");

}

SelectionOffer::SelectionOffer(const QObject* view, const PieceTable& text, std::size_t start, std::size_t end)
    : m_view(view)
    , m_text(text)
    , m_start(start)
    , m_end(end)
{
}

void SelectionOffer::keep()
{
    // Only the first call copies, since a later one could find changed text; with the view gone,
    // m_text must not be read.
    if (m_kept || !m_view)
        return;
    try {
        m_kept = m_text.copy(m_start, m_end);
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
    // The copy is checked before the view, so it still answers once the view is destroyed.
    if (m_kept)
        return QString::fromLatin1(m_kept->data(), static_cast<qsizetype>(m_kept->size()));
    if (!m_view)
        return QString();
    try {
        return latin1Text(m_text, m_start, m_end);
    } catch (const std::bad_alloc&) {
        return QString();
    }
}

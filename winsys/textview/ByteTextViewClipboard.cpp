#include "textview/ByteTextView.h"

#include "Latin1Text.h"
#include "SelectionOffer.h"

#include <QClipboard>
#include <QGuiApplication>

#include <new>

void ByteTextView::cut()
{
    if (!m_readOnly && copySelection())
        replaceSelection({}, UndoBuffer::Edit::Other);
}

void ByteTextView::copy() const
{
    copySelection();
}

void ByteTextView::paste()
{
    std::string bytes;
    try {
        bytes = latin1Bytes(QGuiApplication::clipboard()->text());
    } catch (const std::bad_alloc&) {
        return;
    }
    replaceSelection(std::move(bytes), UndoBuffer::Edit::Other);
}

bool ByteTextView::canPaste() const
{
    if (m_readOnly)
        return false;
    try {
        return !QGuiApplication::clipboard()->text().isEmpty();
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ByteTextView::copySelection() const
{
    if (m_anchor == m_caret)
        return true;
    const std::size_t start = selectionStart();
    // The clipboard's text takes two bytes a character; a selection too large
    // for the memory there copies nothing.
    try {
        QGuiApplication::clipboard()->setText(latin1Text(m_text, start, selectionEnd()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void ByteTextView::setPrimarySelection(PrimarySelection& selection)
{
    withdrawOffer();
    m_primary = &selection;
}

// A lazy offer costs nothing until another program asks for the bytes, so
// every selection the user makes is offered at once.
void ByteTextView::offerSelection()
{
    if (!hasSelection() || !m_primary->isSupported())
        return;
    auto* offer = new SelectionOffer(this, m_text, selectionStart(), selectionEnd());
    m_primary->offer(offer);
    m_offer = offer;
}

void ByteTextView::withdrawOffer()
{
    if (m_offer)
        m_primary->withdraw();
    m_offer.clear();
}

// A middle click puts the primary selection in at the click, as in every
// X11 text box; the text selected before is left in place.
void ByteTextView::pastePrimary(std::size_t offset)
{
    if (m_readOnly || !m_primary->isSupported())
        return;
    std::string bytes;
    try {
        bytes = latin1Bytes(m_primary->text());
    } catch (const std::bad_alloc&) {
        return;
    }
    if (bytes.empty())
        return;
    m_undo.endRun();
    m_anchor = m_caret = offset;
    replaceSelection(std::move(bytes), UndoBuffer::Edit::Other);
}

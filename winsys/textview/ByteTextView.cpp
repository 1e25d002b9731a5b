#include "textview/ByteTextView.h"

#include "SelectionOffer.h"

#include <algorithm>
#include <memory>
#include <new>

ByteTextView::ByteTextView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_glyphs(font())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always there, so the wrap width never depends on the number of lines, which
    // itself depends on the wrap width.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    // Qt does not clear the viewport before painting, so paintEvent has to fill all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // An interval of 0 fires whenever the event loop has nothing else waiting, which lets input go
    // ahead of the wrapping.
    m_wrapTimer.setInterval(0);
    connect(&m_wrapTimer, &QTimer::timeout, this, &ByteTextView::wrapInBackground);
    m_index.reset(m_text, LineLayout(m_glyphs.widths(), wrapWidth()));
    updateScrollBar();
}

ByteTextView::~ByteTextView()
{
    // The offer was made with a pointer to this view, so it must not stay on the clipboard after
    // the view is gone.
    withdrawOffer();
}

void ByteTextView::setText(std::string bytes)
{
    // The selection goes with the old text.
    withdrawOffer();
    // As in every edit control, a new text cannot be undone, nor an edit before it.
    m_undo.clear();
    takeNewText(std::move(bytes));
}

void ByteTextView::replaceText(std::string bytes)
{
    withdrawOffer();
    // A text the user edited is kept whole, without a copy; one that was not
    // edited is dropped and leaves a text kept before in place, so that an
    // empty text shown on the way to the next does not lose it.
    if (m_edited)
        keepTextForUndo();
    else if (!m_undo.keepsText())
        m_undo.clear();
    takeNewText(std::move(bytes));
}

void ByteTextView::keepTextForUndo()
{
    try {
        auto kept = std::make_unique<PieceTable>();
        kept->swap(m_text);
        m_undo.keepText(std::move(kept));
    } catch (const std::bad_alloc&) {
        m_undo.clear();
    }
}

void ByteTextView::takeNewText(std::string bytes)
{
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        bytes.resize(nul);
    m_text.assign(std::move(bytes));
    m_edited = false;
    showNewText();
}

void ByteTextView::setSelection(std::size_t anchor, std::size_t caret)
{
    // Offsets past the end are cut to it: in a text of 5 bytes, 2 and 100 select bytes 2 to 5. The
    // view is not scrolled, and the primary selection is not offered.
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
    m_goalX = -1;
    m_undo.endRun();
    viewport()->update();
}

void ByteTextView::clear()
{
    replaceSelection({}, UndoBuffer::Edit::Other);
}

void ByteTextView::selectAll()
{
    setSelection(0, m_text.size());
    offerSelection();
}

void ByteTextView::undo()
{
    if (!canUndo())
        return;
    if (m_undo.keepsText()) {
        withdrawOffer();
        m_edited = m_undo.swapText(m_text, m_edited);
        showNewText();
        emit textEdited();
        return;
    }
    // What the undo put back is selected, the caret after it.
    edit([this] { return m_undo.undo(m_text); }, true);
}

void ByteTextView::replaceSelection(std::string bytes, UndoBuffer::Edit kind)
{
    if (m_readOnly)
        return;
    const std::size_t start = selectionStart();
    const std::size_t removed = selectionEnd() - start;
    if (removed == 0 && bytes.empty())
        return;
    edit([&] { return m_undo.edit(m_text, start, removed, std::move(bytes), kind); }, false);
}

// The one step by which the user's edits and their undo change the text.
// The offer keeps the bytes it shows while they are still there; change
// makes the edit in the text and in its undo record together, or throws
// std::bad_alloc and leaves both as they were. Then the wrap index learns
// where the text changed, and the view shows the inserted bytes selected or
// the caret after them.
template <typename Change>
void ByteTextView::edit(Change change, bool selectInserted)
{
    if (m_offer)
        m_offer->keep();
    UndoBuffer::Change done;
    try {
        done = change();
    } catch (const std::bad_alloc&) {
        return;
    }
    m_index.replaced(done.start, done.removed, done.inserted);
    m_caret = done.start + done.inserted;
    m_anchor = selectInserted ? done.start : m_caret;
    m_edited = true;
    m_goalX = -1;
    if (!m_index.complete())
        m_wrapTimer.start();
    updateScrollBar();
    ensureCaretVisible();
    viewport()->update();
    emit textEdited();
}

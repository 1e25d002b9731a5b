#include "textview/ByteTextView.h"

#include "CaretMoves.h"
#include "Latin1Text.h"
#include "SelectionOffer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <memory>
#include <new>

namespace {

// Room between the text and the left and right edges of the view.
constexpr int kMargin = 2;

// How much of the text the background wrap takes at a time: a few
// milliseconds, so the view stays responsive while a large text is wrapped.
constexpr std::size_t kBackgroundBytes = 4 * 1024 * 1024;

// Characters beyond Latin-1 have no byte and become '?'; the text ends at
// the first NUL, as every window text does.
std::string latin1Bytes(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        bytes += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    }
    return bytes;
}

bool isTyping(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7F; });
}

bool isEditingCommand(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)
        || event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll)
        || event->matches(QKeySequence::Undo);
}

}

ByteTextView::ByteTextView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_glyphs(font())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_wrapTimer.setInterval(0);
    connect(&m_wrapTimer, &QTimer::timeout, this, &ByteTextView::wrapInBackground);
    m_index.reset(m_text, LineLayout(m_glyphs.widths(), wrapWidth()));
    updateScrollBar();
}

ByteTextView::~ByteTextView()
{
    withdrawOffer();
}

void ByteTextView::setText(std::string bytes)
{
    // The selection goes with the old text.
    withdrawOffer();
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        bytes.resize(nul);
    // As in every edit control, a new text cannot be undone, nor an edit before it.
    m_undo.clear();
    m_text.assign(std::move(bytes));
    m_edited = false;
    showNewText();
}

void ByteTextView::replaceText(std::string bytes)
{
    withdrawOffer();
    if (const std::size_t nul = bytes.find('\0'); nul != std::string::npos)
        bytes.resize(nul);
    // A text the user edited is kept whole, without a copy; one that was not
    // edited is dropped and leaves a text kept before in place, so that an
    // empty text shown on the way to the next does not lose it.
    if (m_edited)
        keepTextForUndo();
    else if (!m_undo.keepsText())
        m_undo.clear();
    m_text.assign(std::move(bytes));
    m_edited = false;
    showNewText();
}

void ByteTextView::keepTextForUndo()
{
    try {
        auto kept = std::make_unique<PieceTable>();
        kept->swap(m_text);
        m_undo.keepText(std::move(kept), true);
    } catch (const std::bad_alloc&) {
        m_undo.clear();
    }
}

void ByteTextView::showNewText()
{
    m_anchor = m_caret = 0;
    m_goalX = -1;
    m_index.reset(m_text, LineLayout(m_glyphs.widths(), wrapWidth()));
    scrollToLine(0);
    m_wrapTimer.start();
    viewport()->update();
}

void ByteTextView::setPrimarySelection(PrimarySelection& selection)
{
    withdrawOffer();
    m_primary = &selection;
}

void ByteTextView::setSelection(std::size_t anchor, std::size_t caret)
{
    m_anchor = std::min(anchor, m_text.size());
    m_caret = std::min(caret, m_text.size());
    m_goalX = -1;
    m_undo.endRun();
    viewport()->update();
}

void ByteTextView::cut()
{
    if (!m_readOnly && copySelection())
        replaceSelection({}, UndoBuffer::Edit::Other);
}

void ByteTextView::copy() const
{
    copySelection();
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
    // An undo that cannot get its memory leaves the text as it was.
    std::pair<std::size_t, std::size_t> restored;
    const std::size_t before = m_text.size();
    try {
        if (m_offer)
            m_offer->keep();
        restored = m_undo.undo(m_text);
    } catch (const std::bad_alloc&) {
        return;
    }
    const std::size_t removed = restored.second - restored.first + before - m_text.size();
    m_index.replaced(restored.first, removed, restored.second - restored.first);
    // What the undo put back is selected, the caret after it.
    m_anchor = restored.first;
    m_caret = restored.second;
    m_edited = true;
    afterEdit();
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

bool ByteTextView::event(QEvent* event)
{
    // Claim the editing keys before any shortcut of the window can take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEditingCommand(key) || isTyping(key)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ByteTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_glyphs = LatinGlyphs(font());
        relayout();
    }
}

void ByteTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (wrapWidth() != m_index.layout().width())
        relayout();
    else
        updateScrollBar();
}

void ByteTextView::scrollContentsBy(int, int)
{
    // A drag of the thumb may reach lines not wrapped yet.
    m_index.clampLine(topLine() + fullRows());
    updateScrollBar();
    viewport()->update();
}

void ByteTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    painter.setPen(palette().text().color());
    const int lineHeight = m_glyphs.lineHeight();
    const std::size_t top = topLine();
    const std::size_t rows = static_cast<std::size_t>(viewport()->height() / lineHeight + 1);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t n = top + row;
        if (m_index.clampLine(n) != n)
            break;
        const VisualLine line = m_index.line(n);
        const int y = static_cast<int>(row) * lineHeight;
        paintLine(painter, line, y);
        const bool caretNear = m_caret >= line.start && m_caret <= line.next;
        if (hasFocus() && caretNear && m_index.lineOf(m_caret) == n) {
            const int x = kMargin + m_index.layout().xOf(m_text, line.start, m_caret);
            painter.fillRect(x, y, 1, lineHeight, palette().text());
        }
    }
}

void ByteTextView::paintLine(QPainter& painter, const VisualLine& line, int y) const
{
    const LineLayout& layout = m_index.layout();
    // A visual line is no wider than the view, so its bytes are few.
    const std::string bytes = m_text.copy(line.start, line.end);
    const std::string_view text = bytes;
    const std::size_t from = std::clamp(selectionStart(), line.start, line.end) - line.start;
    const std::size_t to = std::clamp(selectionEnd(), line.start, line.end) - line.start;
    const int xFrom = layout.xOf(text, 0, from);
    const int xTo = xFrom + layout.xOf(text, from, to);
    // A selected line end shows as a little selected space after the line.
    const bool endSelected = line.next > line.end && selectionStart() <= line.end && selectionEnd() > line.end;
    const int highlightEnd = xTo + (endSelected ? layout.widths().advance[' '] : 0);

    const QPoint origin(kMargin, y);
    m_glyphs.draw(painter, origin, text.substr(0, from), 0);
    if (highlightEnd > xFrom) {
        painter.fillRect(kMargin + xFrom, y, highlightEnd - xFrom, m_glyphs.lineHeight(), palette().highlight());
        painter.setPen(palette().highlightedText().color());
        m_glyphs.draw(painter, origin, text.substr(from, to - from), xFrom);
        painter.setPen(palette().text().color());
    }
    m_glyphs.draw(painter, origin, text.substr(to), xTo);
}

void ByteTextView::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape belong to the dialog: its default button and Cancel.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->ignore();
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (moveByKey(event)) {
        const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
            || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        if (!vertical)
            m_goalX = -1;
        if (event->modifiers() & Qt::ShiftModifier)
            offerSelection();
    } else if (editByKey(event)) {
        m_goalX = -1;
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool ByteTextView::moveByKey(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool byWord = event->modifiers() & Qt::ControlModifier;
    const ByteReader text(m_text);
    const bool selection = m_anchor != m_caret;
    switch (event->key()) {
    case Qt::Key_Left:
        if (byWord)
            moveCaret(CaretMoves::wordLeft(text, m_caret), extend);
        else
            moveCaret(selection && !extend ? selectionStart() : CaretMoves::previous(text, m_caret), extend);
        return true;
    case Qt::Key_Right:
        if (byWord)
            moveCaret(CaretMoves::wordRight(text, m_caret), extend);
        else
            moveCaret(selection && !extend ? selectionEnd() : CaretMoves::next(text, m_caret), extend);
        return true;
    case Qt::Key_Home:
        moveCaret(byWord ? 0 : m_index.line(m_index.lineOf(m_caret)).start, extend);
        return true;
    case Qt::Key_End:
        moveCaret(byWord ? m_text.size() : lastCaretPlace(m_index.line(m_index.lineOf(m_caret))), extend);
        return true;
    case Qt::Key_Up:
        moveCaretByLines(-1, extend);
        return true;
    case Qt::Key_Down:
        moveCaretByLines(1, extend);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const auto rows = static_cast<std::ptrdiff_t>(fullRows());
        const std::ptrdiff_t step = event->key() == Qt::Key_PageUp ? -rows : rows;
        const std::size_t top = topLine();
        scrollToLine(step < 0 ? top - std::min(top, static_cast<std::size_t>(rows)) : top + static_cast<std::size_t>(rows));
        moveCaretByLines(step, extend);
        return true;
    }
    default:
        return false;
    }
}

bool ByteTextView::editByKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->key() == Qt::Key_Backspace) {
        if (m_anchor == m_caret && !m_readOnly)
            m_anchor = CaretMoves::previous(m_text, m_caret);
        replaceSelection({}, UndoBuffer::Edit::Backspace);
    } else if (event->key() == Qt::Key_Delete) {
        if (m_anchor == m_caret && !m_readOnly)
            m_anchor = CaretMoves::next(m_text, m_caret);
        replaceSelection({}, UndoBuffer::Edit::Delete);
    } else if (isTyping(event)) {
        replaceSelection(latin1Bytes(event->text()), UndoBuffer::Edit::Typing);
    } else {
        return false;
    }
    return true;
}

void ByteTextView::moveCaret(std::size_t offset, bool extend)
{
    m_undo.endRun();
    m_caret = offset;
    if (!extend)
        m_anchor = offset;
    ensureCaretVisible();
    viewport()->update();
}

void ByteTextView::moveCaretByLines(std::ptrdiff_t lines, bool extend)
{
    const std::size_t n = m_index.lineOf(m_caret);
    const VisualLine here = m_index.line(n);
    if (m_goalX < 0)
        m_goalX = m_index.layout().xOf(m_text, here.start, m_caret);
    std::size_t target = 0;
    if (lines < 0)
        target = n - std::min(n, static_cast<std::size_t>(-lines));
    else
        target = m_index.clampLine(n + static_cast<std::size_t>(lines));
    if (target == n) {
        moveCaret(lines < 0 ? 0 : m_text.size(), extend);
        return;
    }
    const VisualLine line = m_index.line(target);
    moveCaret(m_index.layout().offsetAt(m_text, line.start, lastCaretPlace(line), m_goalX), extend);
}

void ByteTextView::replaceSelection(std::string bytes, UndoBuffer::Edit edit)
{
    if (m_readOnly)
        return;
    const std::size_t start = selectionStart();
    const std::size_t removed = selectionEnd() - start;
    const std::size_t inserted = bytes.size();
    if (removed == 0 && inserted == 0)
        return;
    // An edit that the text or its undo record cannot get the memory for
    // leaves both as they were.
    try {
        UndoBuffer::Record record = m_undo.prepare(m_text, start, removed, inserted, edit);
        if (m_offer)
            m_offer->keep();
        m_text.replace(start, removed, std::move(bytes));
        m_undo.commit(std::move(record));
    } catch (const std::bad_alloc&) {
        return;
    }
    m_index.replaced(start, removed, inserted);
    m_anchor = m_caret = start + inserted;
    m_edited = true;
    afterEdit();
}

void ByteTextView::afterEdit()
{
    m_goalX = -1;
    if (!m_index.complete())
        m_wrapTimer.start();
    updateScrollBar();
    ensureCaretVisible();
    viewport()->update();
    emit textEdited();
}

bool ByteTextView::copySelection() const
{
    if (m_anchor == m_caret)
        return true;
    const std::size_t start = selectionStart();
    // The clipboard's text takes two bytes a character; a selection too large
    // for the memory there is copies nothing.
    try {
        QGuiApplication::clipboard()->setText(latin1Text(m_text, start, selectionEnd()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

QRect ByteTextView::caretRect()
{
    const std::size_t n = m_index.lineOf(m_caret);
    const VisualLine line = m_index.line(n);
    const int lineHeight = m_glyphs.lineHeight();
    const auto row = static_cast<long long>(n) - static_cast<long long>(topLine());
    const int x = kMargin + m_index.layout().xOf(m_text, line.start, m_caret);
    const int y = static_cast<int>(std::clamp<long long>(row, -1, viewport()->height() / lineHeight + 1)) * lineHeight;
    return QRect(viewport()->geometry().topLeft() + QPoint(x, y), QSize(1, lineHeight));
}

// A lazy offer costs nothing until another program asks for the bytes, so
// every selection the user makes is offered at once.
void ByteTextView::offerSelection()
{
    if (!hasSelection() || !m_primary->isSupported())
        return;
    auto* offer = new SelectionOffer(this, selectionStart(), selectionEnd());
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

void ByteTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        pastePrimary(offsetAtPoint(event->position().toPoint()));
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = true;
    m_goalX = -1;
    moveCaret(offsetAtPoint(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ByteTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting)
        return;
    moveCaret(offsetAtPoint(event->position().toPoint()), true);
}

void ByteTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    m_selecting = false;
    offerSelection();
}

void ByteTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = CaretMoves::wordAround(m_text, offsetAtPoint(event->position().toPoint()));
    m_anchor = start;
    moveCaret(end, true);
    offerSelection();
}

void ByteTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ByteTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// Wraps the text again at a new width or font, keeping the first byte of the
// top line in view.
void ByteTextView::relayout()
{
    const std::size_t topByte = m_index.line(topLine()).start;
    m_index.reset(m_text, LineLayout(m_glyphs.widths(), wrapWidth()));
    scrollToLine(m_index.lineOf(topByte));
    m_wrapTimer.start();
    viewport()->update();
}

void ByteTextView::wrapInBackground()
{
    m_index.wrapMore(kBackgroundBytes);
    if (m_index.complete())
        m_wrapTimer.stop();
    updateScrollBar();
}

void ByteTextView::updateScrollBar()
{
    const std::size_t rows = fullRows();
    const std::size_t lines = m_index.estimatedLineCount();
    const std::size_t maxTop = std::min<std::size_t>(lines > rows ? lines - rows : 0, INT_MAX);
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(static_cast<int>(std::min<std::size_t>(rows, INT_MAX)));
    bar->setRange(0, static_cast<int>(maxTop));
}

void ByteTextView::scrollToLine(std::size_t line)
{
    m_index.clampLine(line + fullRows());
    updateScrollBar();
    verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(line, INT_MAX)));
}

void ByteTextView::ensureCaretVisible()
{
    const std::size_t n = m_index.lineOf(m_caret);
    const std::size_t top = topLine();
    const std::size_t rows = fullRows();
    if (n < top)
        scrollToLine(n);
    else if (n >= top + rows)
        scrollToLine(n - rows + 1);
}

std::size_t ByteTextView::topLine() const
{
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

std::size_t ByteTextView::fullRows() const
{
    return static_cast<std::size_t>(std::max(viewport()->height() / m_glyphs.lineHeight(), 1));
}

int ByteTextView::wrapWidth() const
{
    return std::max(viewport()->width() - 2 * kMargin, 1);
}

// A line that wraps without a line end goes on in the next one, so its last
// caret place is before its last byte: after that byte the caret shows at the
// start of the next line.
std::size_t ByteTextView::lastCaretPlace(const VisualLine& line) const
{
    const bool wrapped = line.end == line.next && line.next < m_text.size();
    return wrapped && line.end > line.start ? line.end - 1 : line.end;
}

std::size_t ByteTextView::offsetAtPoint(QPoint point)
{
    const int lineHeight = m_glyphs.lineHeight();
    const int row = point.y() >= 0 ? point.y() / lineHeight : -((lineHeight - 1 - point.y()) / lineHeight);
    if (row < 0 && topLine() == 0)
        return 0;
    std::size_t n = topLine();
    if (row < 0)
        n -= std::min(n, static_cast<std::size_t>(-row));
    else
        n = m_index.clampLine(n + static_cast<std::size_t>(row));
    const VisualLine line = m_index.line(n);
    return m_index.layout().offsetAt(m_text, line.start, lastCaretPlace(line), point.x() - kMargin);
}

/*
 * Turns keys and mouse events into caret moves, selections and edits. A key press is tried as
 * select all, copy or undo, then as a move, then as an edit; a key that none of them takes is
 * ignored, so Qt passes it to the parent widget. The selection lies between m_anchor and m_caret,
 * which are equal when nothing is selected. Caret moves end in moveCaret, while typing and
 * deleting go through replaceSelection, which does nothing in a read-only view.
 */
#include "textview/ByteTextView.h"

#include "CaretMoves.h"
#include "Latin1Text.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

bool isTyping(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Backspace, Tab and the like can carry a control character as their text, so text alone does
    // not make a key typing.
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

bool ByteTextView::event(QEvent* event)
{
    // Claim the editing keys before any shortcut of the window can take them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEditingCommand(key) || isTyping(key)) {
            // Accepting a ShortcutOverride makes Qt send the key on as an ordinary key press,
            // which keyPressEvent then handles.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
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
        // Up, Down and the page keys keep the goal x, so a caret that passes through a short line
        // returns to its old column on a longer one.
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
    // Left or Right by a character with something selected goes to that end
    // of the selection.
    const bool toSelectionEnd = hasSelection() && !extend;
    switch (event->key()) {
    case Qt::Key_Left:
        // Ctrl wins over the selection: a word move starts from the caret even with text selected.
        moveCaret(byWord ? CaretMoves::wordLeft(text, m_caret)
                         : toSelectionEnd ? selectionStart() : CaretMoves::previous(text, m_caret), extend);
        return true;
    case Qt::Key_Right:
        moveCaret(byWord ? CaretMoves::wordRight(text, m_caret)
                         : toSelectionEnd ? selectionEnd() : CaretMoves::next(text, m_caret), extend);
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
    // Cut and Paste are matched before the plain keys, since Shift+Delete is Cut on some platforms
    // and would otherwise delete without copying.
    if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->key() == Qt::Key_Backspace) {
        // With nothing selected, the character before the caret is selected first and then removed
        // as a selection. A read-only view must skip this, or the key would leave that character
        // selected.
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
    // The x is measured only on the first of a run of vertical moves; later ones reuse it.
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

void ByteTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        pastePrimary(offsetAtPoint(event->position().toPoint()));
    if (event->button() != Qt::LeftButton)
        return;
    m_selecting = true;
    m_goalX = -1;
    // Without Shift this also sets the anchor, from which a drag then extends.
    moveCaret(offsetAtPoint(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void ByteTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_selecting)
        return;
    // A point above or below the view gives a line outside it, and moveCaret scrolls there, so
    // dragging past the edge scrolls the text.
    moveCaret(offsetAtPoint(event->position().toPoint()), true);
}

void ByteTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selecting)
        return;
    m_selecting = false;
    // Offered on release, not at each step of the drag; a plain click selects nothing and offers
    // nothing.
    offerSelection();
}

void ByteTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = CaretMoves::wordAround(m_text, offsetAtPoint(event->position().toPoint()));
    // The anchor is set first, because moveCaret with extend leaves it alone.
    m_anchor = start;
    moveCaret(end, true);
    offerSelection();
}

void ByteTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The caret is painted only while the view has the focus.
    viewport()->update();
}

void ByteTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

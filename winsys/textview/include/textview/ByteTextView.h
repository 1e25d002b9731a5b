#pragma once

#include "LatinGlyphs.h"
#include "PieceTable.h"
#include "PrimarySelection.h"
#include "UndoBuffer.h"
#include "WrapIndex.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <string>

class SelectionOffer;

// An editable multiline view of an 8-bit text, each byte one Latin-1
// character, that wraps its lines at the view's width and has no horizontal
// scrolling. Lines are wrapped lazily and only the visible ones are painted,
// so a text of a hundred megabytes in a single line shows at once; the text
// is kept in pieces, so typing anywhere in it costs no more than in a short
// one. It takes neither Enter nor Escape, so that they reach the dialog, and
// it leaves dropped files to whoever routes them. Where the window system
// has a primary selection, what the user selects is offered as it, and a
// middle click pastes it.
class ByteTextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ByteTextView(QWidget* parent = nullptr);
    ~ByteTextView() override;

    // Replaces the whole text, up to its first NUL, puts the caret at the
    // start and scrolls to the top. Emits nothing. The bytes are taken over
    // as they are: a text moved in is not copied. The new text cannot be
    // undone.
    void setText(std::string bytes);
    // setText for a new view of a document: when the user has edited the
    // text since the last new text, an undo brings the edited text back, and
    // a second undo the new text again; neither is copied for that. A text
    // that was not edited is not kept, and leaves one kept before for undo.
    void replaceText(std::string bytes);
    // The whole text in one string: a copy, which a large text makes costly.
    std::string text() const { return m_text.copy(0, m_text.size()); }
    std::string textRange(std::size_t from, std::size_t to) const { return m_text.copy(from, to); }
    std::size_t textLength() const { return m_text.size(); }
    // The text as it is kept, to read without a copy.
    const PieceTable& content() const { return m_text; }

    // Offers what is selected there, and pastes from there, instead of the
    // window system's primary selection; selection must outlive the view.
    void setPrimarySelection(PrimarySelection& selection);

    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    void setSelection(std::size_t anchor, std::size_t caret);
    std::size_t selectionStart() const { return std::min(m_anchor, m_caret); }
    std::size_t selectionEnd() const { return std::max(m_anchor, m_caret); }
    bool hasSelection() const { return m_anchor != m_caret; }

    // The editing commands of the keys and of an edit control's menu.
    void cut();
    void copy() const;
    void paste();
    // Removes the selection.
    void clear();
    // Selects the whole text, and offers it as the primary selection.
    void selectAll();
    // Takes back the last edit, or after an undo makes it again; or puts
    // back the edited text that a new text replaced, or after that the new text.
    void undo();
    bool canUndo() const { return !m_readOnly && m_undo.canUndo(); }
    // Whether the clipboard holds some text to paste.
    bool canPaste() const;

    // Where the caret is drawn, in the view's own coordinates.
    QRect caretRect();

signals:
    // The user changed the text.
    void textEdited();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // State and edits (ByteTextView.cpp).
    void keepTextForUndo();
    // Takes bytes, up to their first NUL, as the whole text, and shows it.
    void takeNewText(std::string bytes);
    void replaceSelection(std::string bytes, UndoBuffer::Edit kind);
    // The one step by which an edit or its undo changes the text.
    template <typename Change>
    void edit(Change change, bool selectInserted);

    // Keys and the mouse (ByteTextViewInput.cpp).
    bool moveByKey(QKeyEvent* event);
    bool editByKey(QKeyEvent* event);
    void moveCaret(std::size_t offset, bool extend);
    void moveCaretByLines(std::ptrdiff_t lines, bool extend);

    // The clipboard and the primary selection (ByteTextViewClipboard.cpp).
    // False when the selection could not be copied.
    bool copySelection() const;
    void offerSelection();
    void withdrawOffer();
    void pastePrimary(std::size_t offset);

    // Painting and scrolling (ByteTextViewPaint.cpp).
    // Shows a text that replaced the whole of the one before, from its start.
    void showNewText();
    void relayout();
    // Wraps the text anew at the view's width and font; the background wrap
    // goes on from where the view has wrapped it.
    void rewrap();
    void wrapInBackground();
    void updateScrollBar();
    void scrollToLine(std::size_t line);
    void ensureCaretVisible();
    std::size_t topLine() const;
    std::size_t fullRows() const;
    int wrapWidth() const;
    std::size_t lastCaretPlace(const VisualLine& line) const;
    std::size_t offsetAtPoint(QPoint point);
    void paintLine(QPainter& painter, const VisualLine& line, int y) const;

    PieceTable m_text;
    LatinGlyphs m_glyphs;
    WrapIndex m_index;
    UndoBuffer m_undo;
    QTimer m_wrapTimer;
    PrimarySelection* m_primary = &PrimarySelection::system();
    QPointer<SelectionOffer> m_offer;
    std::size_t m_anchor = 0;
    std::size_t m_caret = 0;
    int m_goalX = -1;
    bool m_readOnly = false;
    bool m_selecting = false;
    // Whether the user has edited the text since it was set.
    bool m_edited = false;
};

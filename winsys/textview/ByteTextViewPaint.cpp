#include "textview/ByteTextView.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// Room between the text and the left and right edges of the view.
constexpr int kMargin = 2;

// How much of the text the background wrap takes at a time: about a
// millisecond, so that keys, paints and a new text wait on it no longer.
constexpr std::size_t kBackgroundBytes = 1024 * 1024;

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

void ByteTextView::showNewText()
{
    m_anchor = m_caret = 0;
    m_goalX = -1;
    rewrap();
    scrollToLine(0);
}

// Wraps the text again at a new width or font, keeping the first byte of the
// top line in view.
void ByteTextView::relayout()
{
    const std::size_t topByte = m_index.line(topLine()).start;
    rewrap();
    scrollToLine(m_index.lineOf(topByte));
}

void ByteTextView::rewrap()
{
    m_index.reset(m_text, LineLayout(m_glyphs.widths(), wrapWidth()));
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

#include <banner/CLumoSideBannerWnd.h>

#include <winsys/CFont.h>
#include <winsys/CSavedDC.h>

namespace {

// Text turns with the strip: upward on the left edge, downward on the right.
LONG EscapementFor(DWORD edge)
{
    if (edge & EDGE_LEFT)
        return 900;
    if (edge & EDGE_RIGHT)
        return -900;
    return 0;
}

// Draws the caption a byte at a time from start. Lines follow each other
// lineHeight apart (a negative font height); a line breaks at a line feed
// and before a character that would end beyond the text rectangle's far
// side. A carriage return is skipped. Line breaking never looks at the
// strip's thickness: lines beyond it are clipped by the surface.
void DrawCaption(CDC* dc, LPCTSTR caption, int length, DWORD edge, LONG lineHeight, const CRect& rect, CPoint start,
                 const int (&widths)[256])
{
    const auto width = [&](int i) { return widths[static_cast<unsigned char>(caption[i])]; };
    CPoint point = start;
    int line = 0;
    const auto startNewLine = [&] {
        point = start;
        ++line;
        if (edge & EDGE_LEFT)
            point.x = start.x - lineHeight * line;
        else if (edge & EDGE_RIGHT)
            point.x = start.x + lineHeight * line;
        else
            point.y = start.y - lineHeight * line;
    };

    for (int i = 0; i < length; ++i) {
        const char ch = caption[i];
        if (ch == '\r')
            continue;
        if (ch == '\n') {
            startNewLine();
            continue;
        }
        dc->TextOut(point.x, point.y, &ch, 1);
        const bool hasNext = i < length - 1;
        bool beyond = false;
        if (edge & EDGE_LEFT) {
            point.y -= width(i);
            beyond = hasNext && point.y - width(i + 1) < rect.top;
        } else if (edge & EDGE_RIGHT) {
            point.y += width(i);
            beyond = hasNext && point.y + width(i + 1) > rect.bottom;
        } else {
            point.x += width(i);
            beyond = hasNext && point.x + width(i + 1) > rect.right;
        }
        if (beyond)
            startNewLine();
    }
}

}

// A banner not yet docked has edge 0; the drawing steps then lay out the icon
// and the text as on the top and bottom edges, the branch tested last.
void CLumoSideBannerWnd::DrawBannerText(CDC* dc, CRect rect)
{
    if (m_icon)
        DrawBannerIcon(dc, rect);

    const LONG escapement = EscapementFor(m_edge);
    m_titleFont.lfEscapement = m_titleFont.lfOrientation = escapement;
    m_captionFont.lfEscapement = m_captionFont.lfOrientation = escapement;

    const CPoint offset = m_titleOffset;
    const CPoint captionOffset = m_captionOffset;
    const LONG titleHeight = m_titleFont.lfHeight;
    CPoint title;
    CPoint caption;
    if (m_edge & EDGE_LEFT) {
        title = { rect.left + offset.x, rect.bottom - offset.y };
        caption = { title.x - titleHeight + captionOffset.x, title.y - captionOffset.y };
    } else if (m_edge & EDGE_RIGHT) {
        title = { rect.right - offset.x, rect.top + offset.y };
        caption = { title.x + titleHeight - captionOffset.x, title.y + captionOffset.y };
    } else {
        title = { rect.left + offset.x, rect.top + offset.y };
        caption = { title.x + captionOffset.x, title.y - titleHeight + captionOffset.y };
    }

    CFont titleFont;
    titleFont.CreateFontIndirect(&m_titleFont);
    CFont captionFont;
    captionFont.CreateFontIndirect(&m_captionFont);
    // After the fonts, so that it puts the surface's own back before they go.
    const CSavedDC saved(*dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(m_titleColor);
    dc->SelectObject(&titleFont);
    dc->TextOut(title.x, title.y, m_title, m_title.GetLength());

    dc->SetTextColor(m_captionColor);
    dc->SelectObject(&captionFont);
    int widths[256] = {};
    dc->GetCharWidth(0, 255, widths);
    DrawCaption(dc, m_caption, m_caption.GetLength(), m_edge, m_captionFont.lfHeight, rect, caption, widths);
}

void CLumoSideBannerWnd::DrawBannerIcon(CDC* dc, CRect& rect)
{
    const int width = m_iconBitmap.bmWidth;
    const int height = m_iconBitmap.bmHeight;
    const CPoint offset = m_titleOffset;
    const DWORD flags = m_iconFlags;

    // A coordinate that no flag sets stays at the rectangle's top-left
    // corner; with neither flag along the strip the rectangle keeps its size.
    int x = rect.left;
    int y = rect.top;
    if (m_edge & EDGE_LEFT) {
        if (flags & ICON_BEFORE_TEXT) {
            rect.bottom -= offset.y + height;
            y = rect.bottom;
        } else if (flags & ICON_AFTER_TEXT) {
            rect.top += offset.y;
            x = rect.left;
            y = rect.top;
            rect.top += height;
        }
    } else if (m_edge & EDGE_RIGHT) {
        if (flags & ICON_BEFORE_TEXT) {
            rect.top += offset.y;
            y = rect.top;
            rect.top += height;
        } else if (flags & ICON_AFTER_TEXT) {
            rect.bottom -= offset.y + height;
            x = rect.left;
            y = rect.bottom;
        }
    } else {
        if (flags & ICON_BEFORE_TEXT) {
            rect.left += offset.x;
            x = rect.left;
            y = rect.top;
            rect.left += width;
        } else if (flags & ICON_AFTER_TEXT) {
            rect.right -= offset.x + width;
            x = rect.right;
            y = rect.top;
        }
    }

    const CPoint centre = rect.CenterPoint();
    if (m_edge & EDGE_LEFT) {
        if (flags & ICON_ALIGN_TOP)
            x = rect.left;
        else if (flags & ICON_ALIGN_MIDDLE)
            x = centre.x - width / 2;
        else if (flags & ICON_ALIGN_BOTTOM)
            x = rect.right - width - 1;
    } else if (m_edge & EDGE_RIGHT) {
        if (flags & ICON_ALIGN_TOP)
            x = rect.right - width;
        else if (flags & ICON_ALIGN_MIDDLE)
            x = centre.x - width / 2;
        else if (flags & ICON_ALIGN_BOTTOM)
            x = rect.left + 1;
    } else {
        if (flags & ICON_ALIGN_TOP)
            y = rect.top + 1;
        else if (flags & ICON_ALIGN_MIDDLE)
            y = centre.y - height / 2;
        else if (flags & ICON_ALIGN_BOTTOM)
            y = rect.bottom - height - 1;
    }
    dc->DrawIcon(x, y, m_icon);
}

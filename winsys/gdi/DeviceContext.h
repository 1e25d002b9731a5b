#pragma once

#include "BitmapData.h"
#include "BrushData.h"
#include "FontData.h"
#include "PenData.h"

#include <winsys/CDC.h>

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <memory>
#include <vector>

namespace winsys {

// What an HDC points to: the state of a surface (selected objects, colours,
// modes, current position) and where it draws. A memory surface draws into
// its selected bitmap; a window surface draws through a painter bound for
// the duration of a paint.
class DeviceContext {
public:
    DeviceContext(int logPixels, qreal pixelRatio);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    ~DeviceContext();

    static DeviceContext* find(HDC handle);
    HDC handle() const { return m_handle; }

    // The CDC that owns the surface, or else one the surface keeps for itself.
    CDC* wrapper();
    CDC* owner = nullptr;

    // Makes the surface draw through the painter; clipBox is what GetClipBox reports.
    void bindPainter(QPainter& painter, const QRect& clipBox);
    bool isWindow() const { return m_painter != nullptr; }

    // Selects a pen, brush, font or bitmap and returns the object of the same
    // kind that it replaces, or null when the object cannot be selected here.
    GdiObjectData* select(GdiObjectData* object);
    // Keeps the selected objects, colours, mode and position on a stack and
    // returns the new depth; restore(level) puts back the state saved at that
    // depth (a negative level counts back from the last) and drops those
    // after it. The saved objects count as selected until they are dropped.
    int save();
    bool restore(int level);

    const PenData& pen() const { return *m_pen; }
    const BrushData& brush() const { return *m_brush; }
    const FontData& font() const { return *m_font; }

    // Runs draw with a painter on the surface, in the layer's pixels.
    template<typename Draw>
    bool paint(Draw&& draw)
    {
        if (m_painter) {
            m_painter->save();
            m_painter->setRenderHint(QPainter::Antialiasing, false);
            m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            draw(*m_painter);
            m_painter->restore();
            return true;
        }
        if (m_bitmap->image.isNull())
            return false;
        QPainter painter(&m_bitmap->image);
        draw(painter);
        return true;
    }

    // The pixels of a memory surface, or null on a window.
    const QImage* image() const;
    QRect bounds() const;
    QRect clipBox() const { return m_painter ? m_clip : bounds(); }

    const int logPixels;
    const qreal pixelRatio;
    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    QPoint position;

private:
    struct SavedState {
        PenData* pen;
        BrushData* brush;
        FontData* font;
        BitmapData* bitmap;
        int bkMode;
        COLORREF bkColor;
        COLORREF textColor;
        QPoint position;
    };

    void dropSaved(std::size_t depth);

    std::vector<SavedState> m_saved;
    PenData* m_pen;
    BrushData* m_brush;
    FontData* m_font;
    BitmapData* m_bitmap;
    QPainter* m_painter = nullptr;
    QRect m_clip;
    std::unique_ptr<CDC> m_ownWrapper;
    HDC m_handle = nullptr;
};

}

/*
 * Keeps the state of a drawing surface and the table that turns handles into live surfaces. A
 * surface works in one of two modes: on its selected bitmap, or on a painter given to bindPainter,
 * after which it has no image and refuses bitmap selections. Each selected object carries a count
 * of its holders, and both the surface and its saved states add to it, so every path that takes or
 * drops an object must keep the count balanced.
 */
#include "DeviceContext.h"

#include "HandleTable.h"
#include "StockObjects.h"

#include <utility>

namespace winsys {

namespace {

HandleTable<DeviceContext>& liveSurfaces()
{
    // Never destroyed, so that objects freed during exit still find it.
    static auto* table = new HandleTable<DeviceContext>;
    return *table;
}

template<typename T>
T* stock(int index)
{
    // The cast is unchecked, so index must name a stock object of kind T.
    return static_cast<T*>(stockObject(index));
}

// Adds change to the selections of a surface's four objects, as a surface
// or a saved state takes or gives up its hold on them.
void holdObjects(PenData* pen, BrushData* brush, FontData* font, BitmapData* bitmap, int change)
{
    for (GdiObjectData* object : { static_cast<GdiObjectData*>(pen), static_cast<GdiObjectData*>(brush),
                                   static_cast<GdiObjectData*>(font), static_cast<GdiObjectData*>(bitmap) })
        object->selections += change;
}

}

DeviceContext::DeviceContext(int logPixelsValue, qreal pixelRatioValue)
    : logPixels(logPixelsValue)
    , pixelRatio(pixelRatioValue)
    , m_pen(stock<PenData>(BLACK_PEN))
    , m_brush(stock<BrushData>(WHITE_BRUSH))
    , m_font(stock<FontData>(DEFAULT_GUI_FONT))
    , m_bitmap(stockBitmap())
{
    holdObjects(m_pen, m_brush, m_font, m_bitmap, +1);
    m_handle = static_cast<HDC>(liveSurfaces().add(this));
}

DeviceContext::~DeviceContext()
{
    // Leaves the table first, so a lookup during the rest of the teardown no longer finds this
    // surface.
    liveSurfaces().remove(m_handle);
    dropSaved(0);
    holdObjects(m_pen, m_brush, m_font, m_bitmap, -1);
    if (m_bitmap->selectedInto == this)
        m_bitmap->selectedInto = nullptr;
    if (owner)
        owner->m_hDC = nullptr;
    // The wrapper's destructor calls DeleteDC; with a null handle that does nothing, rather than
    // deleting this surface again.
    if (m_ownWrapper)
        m_ownWrapper->m_hDC = nullptr;
}

DeviceContext* DeviceContext::find(HDC handle)
{
    return handle ? liveSurfaces().find(handle) : nullptr;
}

CDC* DeviceContext::wrapper()
{
    if (owner)
        return owner;
    if (!m_ownWrapper) {
        m_ownWrapper = std::make_unique<CDC>();
        m_ownWrapper->m_hDC = handle();
    }
    return m_ownWrapper.get();
}

void DeviceContext::bindPainter(QPainter& painter, const QRect& clipBox)
{
    // Only the address is kept, so the painter must outlive its use here.
    m_painter = &painter;
    m_clip = clipBox;
}

int DeviceContext::save()
{
    m_saved.push_back({ m_pen, m_brush, m_font, m_bitmap, bkMode, bkColor, textColor, position });
    holdObjects(m_pen, m_brush, m_font, m_bitmap, +1);
    return static_cast<int>(m_saved.size());
}

bool DeviceContext::restore(int level)
{
    const int depth = static_cast<int>(m_saved.size());
    // Positive levels count from the oldest state, negative ones from the newest: with three
    // saved, 1 gives index 0 and -1 gives index 2.
    const int index = level < 0 ? depth + level : level - 1;
    if (level == 0 || index < 0 || index >= depth)
        return false;
    // A copy, because dropSaved removes the original. That comes last, so the saved state holds
    // its objects until select has taken them over.
    const SavedState state = m_saved[static_cast<std::size_t>(index)];
    select(state.pen);
    select(state.brush);
    select(state.font);
    if (state.bitmap != m_bitmap && !m_painter)
        select(state.bitmap);
    bkMode = state.bkMode;
    bkColor = state.bkColor;
    textColor = state.textColor;
    position = state.position;
    dropSaved(static_cast<std::size_t>(index));
    return true;
}

// Drops the saved states from depth on, and their hold on their objects.
void DeviceContext::dropSaved(std::size_t depth)
{
    while (m_saved.size() > depth) {
        const SavedState& state = m_saved.back();
        holdObjects(state.pen, state.brush, state.font, state.bitmap, -1);
        m_saved.pop_back();
    }
}

GdiObjectData* DeviceContext::select(GdiObjectData* object)
{
    GdiObjectData* previous = nullptr;
    switch (object->kind()) {
    case GdiKind::Pen:
        previous = std::exchange(m_pen, static_cast<PenData*>(object));
        break;
    case GdiKind::Brush:
        previous = std::exchange(m_brush, static_cast<BrushData*>(object));
        break;
    case GdiKind::Font:
        previous = std::exchange(m_font, static_cast<FontData*>(object));
        break;
    case GdiKind::Bitmap: {
        auto* bitmap = static_cast<BitmapData*>(object);
        // Refused before any field or count has changed.
        if (m_painter || (bitmap->selectedInto && bitmap->selectedInto != this))
            return nullptr;
        if (m_bitmap->selectedInto == this)
            m_bitmap->selectedInto = nullptr;
        if (!bitmap->stock)
            bitmap->selectedInto = this;
        previous = std::exchange(m_bitmap, bitmap);
        break;
    }
    }
    // Counted up before down, so selecting the current object again never brings its count to zero
    // on the way.
    ++object->selections;
    if (previous)
        --previous->selections;
    return previous;
}

const QImage* DeviceContext::image() const
{
    return m_painter ? nullptr : &m_bitmap->image;
}

QRect DeviceContext::bounds() const
{
    if (m_painter) {
        const QPaintDevice* device = m_painter->device();
        // An image's width and height are in device pixels, so its size is converted to logical
        // units; other devices are taken as they report.
        if (device && device->devType() == QInternal::Image)
            return QRect(QPoint(0, 0), static_cast<const QImage*>(device)->deviceIndependentSize().toSize());
        return device ? QRect(0, 0, device->width(), device->height()) : m_clip;
    }
    return QRect(0, 0, m_bitmap->width(), m_bitmap->height());
}

}

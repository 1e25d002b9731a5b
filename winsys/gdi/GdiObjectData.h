#pragma once

#include <winsys/CGdiObject.h>

#include <memory>

namespace winsys {

enum class GdiKind { Pen, Brush, Font, Bitmap };

// What a pen, brush, font or bitmap handle stands for.
class GdiObjectData {
public:
    explicit GdiObjectData(GdiKind kind);
    GdiObjectData(const GdiObjectData&) = delete;
    GdiObjectData& operator=(const GdiObjectData&) = delete;
    virtual ~GdiObjectData();

    GdiKind kind() const { return m_kind; }
    HGDIOBJ handle() const { return m_handle; }

    // Returns the live object of the handle, or null.
    static GdiObjectData* find(HGDIOBJ handle);
    template<typename T>
    static T* find(HGDIOBJ handle)
    {
        GdiObjectData* object = find(handle);
        return object && object->kind() == T::kKind ? static_cast<T*>(object) : nullptr;
    }

    // Copies the object's description into the buffer (GetObject).
    virtual int describe(int size, void* buffer) const;

    // The wrapper attached to the object, or else one of the object's class
    // that the object keeps for itself.
    CGdiObject* wrapper();
    // The same as a wrapper of that class, or null when the object is of another kind.
    template<typename Wrapper>
    Wrapper* wrapperAs()
    {
        if (auto* attachedWrapper = dynamic_cast<Wrapper*>(attached))
            return attachedWrapper;
        return dynamic_cast<Wrapper*>(ownWrapper());
    }

    // Stock objects are never deleted.
    bool stock = false;
    // How many surfaces the object is selected into.
    int selections = 0;
    CGdiObject* attached = nullptr;

private:
    virtual std::unique_ptr<CGdiObject> makeWrapper() = 0;
    CGdiObject* ownWrapper();

    GdiKind m_kind;
    HGDIOBJ m_handle;
    std::unique_ptr<CGdiObject> m_ownWrapper;
};

}

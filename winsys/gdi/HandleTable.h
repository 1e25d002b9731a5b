#pragma once

#include <cstdint>
#include <unordered_map>

namespace winsys {

// A handle value that no drawing object or icon has had before: handles are
// serial numbers, as window handles are, so that a stale handle never finds
// a newer object that the allocator put at the same address.
std::uintptr_t newDrawingHandle();

// The live objects of one kind by handle, so that a handle can be checked
// before it is used: a stale or foreign handle is refused, not followed.
template<typename T>
class HandleTable {
public:
    // Registers the object under a new handle and returns the handle.
    void* add(T* object)
    {
        const std::uintptr_t value = newDrawingHandle();
        m_live.emplace(value, object);
        return reinterpret_cast<void*>(value);
    }
    void remove(const void* handle) { m_live.erase(reinterpret_cast<std::uintptr_t>(handle)); }
    T* find(const void* handle) const
    {
        auto found = m_live.find(reinterpret_cast<std::uintptr_t>(handle));
        return found == m_live.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::uintptr_t, T*> m_live;
};

}

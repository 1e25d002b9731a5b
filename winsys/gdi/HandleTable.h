#pragma once

#include <unordered_set>

namespace winsys {

// The set of live objects of one kind, so that a handle can be checked
// before it is used: a stale or foreign handle is refused, not followed.
template<typename T>
class HandleTable {
public:
    void add(T* object) { m_live.insert(object); }
    void remove(T* object) { m_live.erase(object); }
    T* find(const void* handle) const
    {
        auto found = m_live.find(static_cast<T*>(const_cast<void*>(handle)));
        return found == m_live.end() ? nullptr : *found;
    }

private:
    std::unordered_set<T*> m_live;
};

}

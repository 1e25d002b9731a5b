/*
 * Registers window classes under their lower-cased names and hands out the standard cursors.
 * RegisterClass stores a copy of the caller's structure with the name in a string of its own, and
 * findWindowClass and GetClassInfo read that entry back. Entries are not removed, so pointers to
 * them stay valid. LoadCursor and cursorShape share one numbering: the first adds the base to the
 * id, the second takes it off.
 */
#include "WindowClasses.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

namespace winsys {

namespace {

std::map<std::string, WindowClassInfo>& classes()
{
    static std::map<std::string, WindowClassInfo> instance;
    return instance;
}

std::string key(const char* name)
{
    std::string result = name;
    // The character goes in as unsigned char, because tolower is undefined for negative values
    // other than EOF.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool isName(LPCSTR name)
{
    // A name can be a small integer in pointer form, so that test must come before the pointer is
    // read.
    return name && !IS_INTRESOURCE(name) && *name;
}

// Standard cursors are handles of their own, apart from every icon.
constexpr std::uintptr_t kCursorBase = 0x7F000000;

}

const WindowClassInfo* findWindowClass(const char* name)
{
    if (!isName(name))
        return nullptr;
    auto it = classes().find(key(name));
    return it == classes().end() ? nullptr : &it->second;
}

// Weak, so that the testing library's definition takes its place.
[[gnu::weak]] bool classRegistrationAllowed()
{
    return true;
}

std::optional<Qt::CursorShape> cursorShape(HCURSOR cursor)
{
    // A null handle or one below the base wraps to a huge unsigned value and falls to the default.
    switch (reinterpret_cast<std::uintptr_t>(cursor) - kCursorBase) {
    case 32512:
        return Qt::ArrowCursor;
    case 32513:
        return Qt::IBeamCursor;
    case 32514:
        return Qt::WaitCursor;
    default:
        return std::nullopt;
    }
}

}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* info)
{
    const winsys::WindowClassInfo* found = winsys::findWindowClass(className);
    if (!found)
        return FALSE;
    if (info) {
        *info = found->info;
        // The stored pointer is null, so the caller gets the registry's own copy of the name, not
        // the string it registered.
        info->lpszClassName = found->name.c_str();
    }
    return TRUE;
}

BOOL RegisterClass(const WNDCLASS* info)
{
    using namespace winsys;
    // The null test and isName come before the lookup. A name already taken, in whatever case, is
    // refused.
    if (!classRegistrationAllowed() || !info || !isName(info->lpszClassName) || findWindowClass(info->lpszClassName))
        return FALSE;
    WindowClassInfo entry { *info, info->lpszClassName };
    // The caller's strings may not outlive this call, so neither pointer is kept; GetClassInfo
    // therefore reports a null menu name.
    entry.info.lpszClassName = nullptr;
    entry.info.lpszMenuName = nullptr;
    classes().emplace(key(info->lpszClassName), std::move(entry));
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS* info)
{
    // A class that already exists counts as success here, where RegisterClass would return FALSE.
    if (winsys::classRegistrationAllowed() && info && winsys::findWindowClass(info->lpszClassName))
        return TRUE;
    return RegisterClass(info);
}

HCURSOR LoadCursor(HINSTANCE, LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    const auto cursor = reinterpret_cast<HCURSOR>(winsys::kCursorBase + id);
    // Only ids that cursorShape knows get a handle: 32512 gives 0x7F007F00, an unlisted id gives
    // null.
    return winsys::cursorShape(cursor) ? cursor : nullptr;
}

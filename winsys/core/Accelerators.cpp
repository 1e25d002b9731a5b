/*
 * Keeps accelerator tables by handle and turns matching key messages into WM_COMMAND. Creating a
 * table copies its entries into one shared map, translating looks the handle up there, and
 * destroying erases it. The command is sent synchronously, so its handler has run before the
 * translation returns.
 */
#include <winsys/Accelerators.h>

#include "KeyMessages.h"

#include <winsys/WindowApi.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// Never destroyed, since a static window object may destroy its table at exit.
std::unordered_map<HACCEL, std::vector<ACCEL>>& tables()
{
    static auto* instance = new std::unordered_map<HACCEL, std::vector<ACCEL>>;
    return *instance;
}

BYTE heldModifiers()
{
    const Qt::KeyboardModifiers held = winsys::keyModifiers();
    return static_cast<BYTE>(((held & Qt::ShiftModifier) ? FSHIFT : 0) | ((held & Qt::ControlModifier) ? FCONTROL : 0)
                             | ((held & Qt::AltModifier) ? FALT : 0));
}

}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    static std::uintptr_t serial = 0x3000;
    // The first handle is 0x3004 and each later one is 4 higher, so a destroyed table's handle is
    // not given to the next table.
    serial += 4;
    const auto handle = reinterpret_cast<HACCEL>(serial);
    tables()[handle].assign(entries, entries + (count > 0 ? count : 0));
    return handle;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    return tables().erase(table) != 0;
}

BOOL TranslateAccelerator(HWND window, HACCEL table, const MSG* msg)
{
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
        return FALSE;
    const auto it = tables().find(table);
    if (it == tables().end())
        return FALSE;
    const BYTE held = heldModifiers();
    for (const ACCEL& entry : it->second) {
        // The modifiers must match exactly: an entry for Ctrl+S does not fire while Ctrl+Shift+S
        // is held.
        const BYTE wanted = entry.fVirt & (FSHIFT | FCONTROL | FALT);
        if ((entry.fVirt & FVIRTKEY) && entry.key == msg->wParam && wanted == held) {
            // The handler may destroy this table, so neither the entry nor the iterator may be
            // used after the call.
            SendMessage(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 0), 0);
            return TRUE;
        }
    }
    return FALSE;
}

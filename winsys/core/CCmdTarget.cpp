/*
 * Finds the handler for a message by walking static message maps from the object's own class
 * towards its bases.
 */
#include <winsys/CCmdTarget.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const winsys::MessageMap* CCmdTarget::winsysThisMessageMap()
{
    // An entry without a thunk ends the table, so this one is empty.
    static const winsys::MessageMapEntry entries[] = { {} };
    static const winsys::MessageMap map { nullptr, entries };
    return &map;
}

const winsys::MessageMap* CCmdTarget::GetMessageMap() const
{
    return winsysThisMessageMap();
}

BOOL CCmdTarget::DispatchThroughMap(const winsys::Message& message, LRESULT* result)
{
    const UINT id = LOWORD(static_cast<LPARAM>(message.wParam));
    const UINT code = HIWORD(static_cast<LPARAM>(message.wParam));
    for (const winsys::MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const winsys::MessageMapEntry* entry = map->entries; entry->thunk; ++entry) {
            if (entry->message != message.message)
                continue;
            // A wParam of 0x00010005 means id 5 with code 1, which matches an entry with code 1
            // and ids 1 to 9.
            if (message.message == WM_COMMAND && (code != entry->code || id < entry->firstId || id > entry->lastId))
                continue;
            // The first match ends the search, so derived entries hide base ones.
            const LRESULT value = entry->thunk(*this, message);
            if (result)
                *result = value;
            return TRUE;
        }
    }
    return FALSE;
}

/*
 * Keeps strings by id for the program's run; pointers from findString stay valid while other ids
 * are added, as map nodes do not move.
 */
#include <winsys/StringTable.h>

#include <map>

namespace winsys {

namespace {

std::map<UINT, std::string>& strings()
{
    static std::map<UINT, std::string> table;
    return table;
}

}

void registerString(UINT id, const char* text)
{
    // Registering an id again replaces its text, and null is stored as an empty string.
    strings()[id] = text ? text : "";
}

const std::string* findString(UINT id)
{
    auto it = strings().find(id);
    return it == strings().end() ? nullptr : &it->second;
}

}

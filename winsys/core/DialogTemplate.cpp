/*
 * Stores dialog templates by id; registering an id again replaces its template.
 */
#include <winsys/DialogTemplate.h>

#include <map>

namespace winsys {

namespace {

std::map<UINT, DialogTemplate>& templates()
{
    // Built on first use, so registration during static initialisation works.
    static std::map<UINT, DialogTemplate> table;
    return table;
}

}

void registerDialogTemplate(UINT id, DialogTemplate dialog)
{
    templates()[id] = std::move(dialog);
}

const DialogTemplate* findDialogTemplate(UINT id)
{
    auto it = templates().find(id);
    return it == templates().end() ? nullptr : &it->second;
}

}

#pragma once

// An object that handles messages through its message map.

#include <winsys/CObject.h>
#include <winsys/MessageMap.h>

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // Runs the first handler of the map chain that matches the message and
    // stores its result; FALSE when no entry matches.
    BOOL DispatchThroughMap(const winsys::Message& message, LRESULT* result);

protected:
    static const winsys::MessageMap* winsysThisMessageMap();
    virtual const winsys::MessageMap* GetMessageMap() const;
};

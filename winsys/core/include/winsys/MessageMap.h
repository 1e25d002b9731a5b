#pragma once

// Message maps: a static table per class that binds messages to handlers,
// chained to the base class's table. BEGIN_MESSAGE_MAP opens the table in a
// static member of the class, so handlers may be private or protected.
// Command handlers are named as member pointers: ON_COMMAND(IDOK, &CMyDlg::OnOK).

#include <winsys/Messages.h>

class CCmdTarget;
class CDC;

namespace winsys {

struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using MessageThunk = LRESULT (*)(CCmdTarget& target, const Message& message);

// A null thunk ends a table. For WM_COMMAND an entry matches the
// notification code and every id from firstId to lastId, both included.
struct MessageMapEntry {
    UINT message = 0;
    UINT code = 0;
    UINT firstId = 0;
    UINT lastId = 0;
    MessageThunk thunk = nullptr;
};

struct MessageMap {
    const MessageMap* (*base)();
    const MessageMapEntry* entries;
};

// The surface that WM_ERASEBKGND carries in its wParam.
CDC* dcOfMessage(WPARAM wParam);

}

#define DECLARE_MESSAGE_MAP()                                       \
protected:                                                          \
    static const ::winsys::MessageMap* winsysThisMessageMap();      \
    const ::winsys::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
    const ::winsys::MessageMap* theClass::GetMessageMap() const { return winsysThisMessageMap(); } \
    const ::winsys::MessageMap* theClass::winsysThisMessageMap()                        \
    {                                                                                   \
        using ThisClass [[maybe_unused]] = theClass;                                    \
        using TheBaseClass = baseClass;                                                 \
        static const ::winsys::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                               \
            { }                                                                         \
        };                                                                              \
        static const ::winsys::MessageMap map { &TheBaseClass::winsysThisMessageMap, entries }; \
        return &map;                                                                    \
    }

// The body of a thunk, with self the handling object and m the message.
#define WINSYS_THUNK(...)                                                               \
    [](CCmdTarget& target, [[maybe_unused]] const ::winsys::Message& m) -> LRESULT {    \
        [[maybe_unused]] ThisClass& self = static_cast<ThisClass&>(target);            \
        __VA_ARGS__                                                                     \
    }

#define ON_MESSAGE(message, memberFxn) \
    { message, 0, 0, 0, WINSYS_THUNK(return (self.*(memberFxn))(m.wParam, m.lParam);) },

#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), WINSYS_THUNK((self.*(memberFxn))(); return 0;) },

#define ON_COMMAND_RANGE(firstId, lastId, memberFxn)                                    \
    { WM_COMMAND, 0, static_cast<UINT>(firstId), static_cast<UINT>(lastId),             \
      WINSYS_THUNK((self.*(memberFxn))(LOWORD(static_cast<LPARAM>(m.wParam))); return 0;) },

#define ON_WM_PAINT() \
    { WM_PAINT, 0, 0, 0, WINSYS_THUNK(self.OnPaint(); return 0;) },

#define ON_WM_ERASEBKGND() \
    { WM_ERASEBKGND, 0, 0, 0, WINSYS_THUNK(return self.OnEraseBkgnd(::winsys::dcOfMessage(m.wParam));) },

#define ON_WM_SIZE()                                                                    \
    { WM_SIZE, 0, 0, 0, WINSYS_THUNK(                                                   \
        self.OnSize(static_cast<UINT>(m.wParam), LOWORD(m.lParam), HIWORD(m.lParam)); return 0;) },

#define ON_WM_SYSCOMMAND() \
    { WM_SYSCOMMAND, 0, 0, 0, WINSYS_THUNK(self.OnSysCommand(static_cast<UINT>(m.wParam), m.lParam); return 0;) },

#define ON_WM_QUERYDRAGICON() \
    { WM_QUERYDRAGICON, 0, 0, 0, WINSYS_THUNK(return reinterpret_cast<LRESULT>(self.OnQueryDragIcon());) },

#define ON_WM_INITMENUPOPUP()                                                           \
    { WM_INITMENUPOPUP, 0, 0, 0, WINSYS_THUNK(                                          \
        self.OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(m.wParam)), LOWORD(m.lParam), HIWORD(m.lParam)); \
        return 0;) },

#define ON_WM_DROPFILES() \
    { WM_DROPFILES, 0, 0, 0, WINSYS_THUNK(self.OnDropFiles(reinterpret_cast<HDROP>(m.wParam)); return 0;) },

/*
 * Answers queries about a dropped set of files and switches a window's acceptance of them. Each
 * query looks its handle up among the live drops, so after DragFinish it yields 0 or FALSE.
 */
#include <winsys/DragDrop.h>

#include "FileDrop.h"
#include "Window.h"

#include <winsys/WindowStyles.h>

#include <QWidget>

#include <algorithm>
#include <cstring>

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size)
{
    const winsys::Drop* d = winsys::findDrop(drop);
    if (!d)
        return 0;
    if (index == 0xFFFFFFFF)
        return static_cast<UINT>(d->files.size());
    if (index >= d->files.size())
        return 0;
    const std::string& name = d->files[index];
    if (!buffer)
        return static_cast<UINT>(name.size());
    if (size == 0)
        return 0;
    // The size includes the closing NUL: a name of 10 bytes in a buffer of 5 is cut to 4, and 4 is
    // returned.
    const std::size_t length = std::min<std::size_t>(name.size(), size - 1);
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
}

BOOL DragQueryPoint(HDROP drop, LPPOINT point)
{
    const winsys::Drop* d = winsys::findDrop(drop);
    if (!d || !point)
        return FALSE;
    *point = d->point;
    return d->inClient;
}

void DragFinish(HDROP drop)
{
    winsys::finishDrop(drop);
}

void DragAcceptFiles(HWND window, BOOL accept)
{
    winsys::Window* w = winsys::findWindow(window);
    if (!w)
        return;
    if (accept)
        w->exStyle |= WS_EX_ACCEPTFILES;
    else
        w->exStyle &= ~WS_EX_ACCEPTFILES;
    // Qt delivers drops by this setting, while the search for the target window reads the style
    // bit, so both change together.
    w->widget->setAcceptDrops(accept != FALSE);
}

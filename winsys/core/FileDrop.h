#pragma once

// Files dropped from a file manager arrive as text/uri-list. Qt delivers the
// drop to the nearest widget under the pointer that accepts drops, which the
// layer sets on windows with WS_EX_ACCEPTFILES (a scroll area passes it on to
// its viewport); the layer then sends WM_DROPFILES to the nearest enclosing
// window that accepts files, with the local files' names as the file system's bytes.
// A drop is taken as a copy, or as a link, and never as a move.

#include <winsys/WinTypes.h>

#include <QByteArray>

#include <string>
#include <vector>

class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QObject;

namespace winsys {

struct Window;

struct Drop {
    std::vector<std::string> files;
    POINT point;
    bool inClient = false;
};

// The local files of a text/uri-list, percent-decoded to the bytes of their paths.
std::vector<std::string> localFilesOfUriList(const QByteArray& uriList);
std::vector<std::string> localFiles(const QMimeData& data);

void acceptDrag(Window& window, QDragMoveEvent& event);
void deliverDrop(QObject* receiver, Window& window, QDropEvent& event);

// The drop of a live handle, or null.
Drop* findDrop(HDROP handle);
void finishDrop(HDROP handle);

}

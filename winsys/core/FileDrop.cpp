#include "FileDrop.h"

#include "Dispatch.h"
#include "Geometry.h"
#include "Window.h"

#include <winsys/Messages.h>
#include <winsys/WindowStyles.h>

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace winsys {

namespace {

std::vector<Drop*>& liveDrops()
{
    static std::vector<Drop*> drops;
    return drops;
}

// The path of a file: URI on this machine, still percent-encoded; empty for anything else.
QByteArray localPath(QByteArray uri)
{
    if (!uri.startsWith("file:") && !uri.startsWith("FILE:"))
        return {};
    QByteArray rest = uri.mid(5);
    if (rest.startsWith("//")) {
        const qsizetype slash = rest.indexOf('/', 2);
        if (slash < 0)
            return {};
        const QByteArray host = rest.mid(2, slash - 2);
        if (!host.isEmpty() && host.toLower() != "localhost")
            return {};
        rest = rest.mid(slash);
    }
    return rest.startsWith('/') ? rest : QByteArray();
}

Window* dropTarget(Window& window)
{
    for (Window* w = &window; w; w = w->isChild() ? findWindow(w->parent) : nullptr) {
        if (w->exStyle & WS_EX_ACCEPTFILES)
            return w;
    }
    return nullptr;
}

// The program only reads the files dropped on it, so it takes a drop as a
// copy, or as a link when that is what the source proposes or all it
// offers, and never as a move: a source that honours a move would remove
// the user's file. A drop that offers neither is refused.
bool acceptAsCopy(QDropEvent& event)
{
    const Qt::DropActions offered = event.possibleActions();
    Qt::DropAction action = event.proposedAction();
    if ((action != Qt::CopyAction && action != Qt::LinkAction) || !(offered & action))
        action = offered & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction;
    if (!(offered & action))
        return false;
    event.setDropAction(action);
    event.accept();
    return true;
}

}

std::vector<std::string> localFilesOfUriList(const QByteArray& uriList)
{
    std::vector<std::string> files;
    for (QByteArray line : uriList.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QByteArray path = QByteArray::fromPercentEncoding(localPath(line));
        if (!path.isEmpty() && !path.contains('\0'))
            files.push_back(path.toStdString());
    }
    return files;
}

std::vector<std::string> localFiles(const QMimeData& data)
{
    static const QString kUriList = QStringLiteral("text/uri-list");
    if (data.hasFormat(kUriList))
        return localFilesOfUriList(data.data(kUriList));
    std::vector<std::string> files;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            files.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
    }
    return files;
}

void acceptDrag(Window& window, QDragMoveEvent& event)
{
    if (!dropTarget(window) || !event.mimeData() || localFiles(*event.mimeData()).empty() || !acceptAsCopy(event))
        event.ignore();
}

void deliverDrop(QObject* receiver, Window& window, QDropEvent& event)
{
    Window* target = dropTarget(window);
    if (!target || !event.mimeData() || !receiver->isWidgetType()) {
        event.ignore();
        return;
    }
    auto drop = std::make_unique<Drop>();
    drop->files = localFiles(*event.mimeData());
    if (drop->files.empty() || !acceptAsCopy(event)) {
        event.ignore();
        return;
    }
    const QPoint screen = static_cast<QWidget*>(receiver)->mapToGlobal(event.position().toPoint());
    const QPoint client = screenToClient(*target, screen);
    drop->point = { client.x(), client.y() };
    drop->inClient = clientRect(*target).PtInRect(drop->point);

    // The drop lives until DragFinish, and at the latest until the message has been handled.
    liveDrops().push_back(drop.get());
    sendMessageFrom(receiver, target->handle, WM_DROPFILES, reinterpret_cast<WPARAM>(drop.get()), 0);
    std::erase(liveDrops(), drop.get());
}

Drop* findDrop(HDROP handle)
{
    const auto& drops = liveDrops();
    const auto it = std::find(drops.begin(), drops.end(), reinterpret_cast<Drop*>(handle));
    return it == drops.end() ? nullptr : *it;
}

void finishDrop(HDROP handle)
{
    if (Drop* drop = findDrop(handle)) {
        drop->files.clear();
        std::erase(liveDrops(), drop);
    }
}

}

#include "textview/PrimarySelection.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class ClipboardSelection : public PrimarySelection {
public:
    bool isSupported() const override { return QGuiApplication::clipboard()->supportsSelection(); }
    void offer(QMimeData* data) override { QGuiApplication::clipboard()->setMimeData(data, QClipboard::Selection); }
    // A view destroyed after the application object has no clipboard to clear.
    void withdraw() override
    {
        if (QGuiApplication::instance())
            QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }
    QString text() const override { return QGuiApplication::clipboard()->text(QClipboard::Selection); }
};

}

// It lives for the whole run, so that a view destroyed late still reaches it.
PrimarySelection& PrimarySelection::system()
{
    static auto* selection = new ClipboardSelection;
    return *selection;
}

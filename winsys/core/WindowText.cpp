/*
 * Keeps a window's text in the one place that suits it: the title of a top-level widget, the
 * caption of a button, group box or label, the edit control's own bytes, or Window::text for the
 * other child kinds. setWindowText and windowText must pick the same place for a kind, or a text
 * set would not read back.
 */
#include "WindowText.h"

#include "Window.h"

#include "textview/ByteTextView.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <cstring>
#include <new>

namespace winsys {

QString fromBytes(const std::string& bytes)
{
    // Passing the size converts a NUL inside the bytes too, instead of stopping there.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string toBytes(const QString& text)
{
    return text.toLatin1().toStdString();
}

bool setWindowText(Window& window, const char* text)
{
    if (!text)
        text = "";
    QWidget* widget = window.widget;
    // An edit control may hold a whole file, so its text is copied once only,
    // and a text too large for the memory there is leaves it empty.
    if (window.isChild() && window.kind == WindowKind::Edit) {
        // The cast is unchecked, here and below, so kind must match the widget's real class.
        auto* view = static_cast<ByteTextView*>(widget);
        try {
            view->setText(std::string(text));
        } catch (const std::bad_alloc&) {
            view->setText({});
            return false;
        }
        return true;
    }
    const std::string bytes = text;
    // Tested before kind, so a top-level window of whatever kind uses its title.
    if (!window.isChild()) {
        widget->setWindowTitle(fromBytes(bytes));
        return true;
    }
    switch (window.kind) {
    case WindowKind::PushButton:
    case WindowKind::RadioButton:
        static_cast<QAbstractButton*>(widget)->setText(fromBytes(bytes));
        break;
    case WindowKind::GroupBox:
        static_cast<QGroupBox*>(widget)->setTitle(fromBytes(bytes));
        break;
    case WindowKind::StaticText:
        static_cast<QLabel*>(widget)->setText(fromBytes(bytes));
        break;
    case WindowKind::Edit:
    case WindowKind::Dialog:
    case WindowKind::Custom:
    case WindowKind::StaticIcon:
        window.text = bytes;
        break;
    }
    return true;
}

std::size_t windowTextLength(const Window& window)
{
    if (window.isChild() && window.kind == WindowKind::Edit)
        return static_cast<const ByteTextView*>(window.widget)->textLength();
    // Counting stops at the first NUL: the bytes "ab\0cd" give 2, where size() would give 5.
    return std::strlen(windowText(window).c_str());
}

std::string windowText(const Window& window)
{
    const QWidget* widget = window.widget;
    if (!window.isChild())
        return toBytes(widget->windowTitle());
    switch (window.kind) {
    case WindowKind::PushButton:
    case WindowKind::RadioButton:
        return toBytes(static_cast<const QAbstractButton*>(widget)->text());
    case WindowKind::GroupBox:
        return toBytes(static_cast<const QGroupBox*>(widget)->title());
    case WindowKind::StaticText:
        return toBytes(static_cast<const QLabel*>(widget)->text());
    case WindowKind::Edit:
        return static_cast<const ByteTextView*>(widget)->text();
    case WindowKind::Dialog:
    case WindowKind::Custom:
    case WindowKind::StaticIcon:
        break;
    }
    // Reached by the kinds that break above, whose text setWindowText stored here.
    return window.text;
}

}

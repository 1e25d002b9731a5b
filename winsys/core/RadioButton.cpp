#include "core/RadioButton.h"

#include "core/Window.h"

#include <algorithm>

namespace winsys {

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setAutoExclusive(false);
}

void RadioButton::nextCheckState()
{
    if (Window* window = windowOfWidget(this))
        checkInGroup(*window);
    else
        setChecked(true);
}

std::vector<Window*> groupOf(const Window& window)
{
    const Window* parent = findWindow(window.parent);
    if (!parent)
        return {};
    const std::vector<HWND>& siblings = parent->children;
    const auto self = std::find(siblings.begin(), siblings.end(), window.handle);
    if (self == siblings.end())
        return {};
    auto first = self;
    while (first != siblings.begin() && !(findWindow(*first)->style & WS_GROUP))
        --first;
    std::vector<Window*> group { findWindow(*first) };
    for (auto it = first + 1; it != siblings.end(); ++it) {
        Window* sibling = findWindow(*it);
        if (sibling->style & WS_GROUP)
            break;
        group.push_back(sibling);
    }
    return group;
}

void checkInGroup(Window& radio)
{
    for (Window* member : groupOf(radio)) {
        if (member->kind == WindowKind::RadioButton && member != &radio)
            static_cast<QRadioButton*>(member->widget)->setChecked(false);
    }
    static_cast<QRadioButton*>(radio.widget)->setChecked(true);
}

}

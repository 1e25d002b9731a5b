/*
 * Keeps one radio button checked per WS_GROUP group. A click reaches nextCheckState, which finds
 * the button's window record and lets checkInGroup clear the others. groupOf works out the group
 * from the order of the parent's children and the WS_GROUP styles on each call, so nothing about
 * groups is stored. neighbourInGroup walks the same list.
 */
#include "RadioButton.h"

#include "Window.h"

#include <algorithm>

namespace winsys {

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    // With exclusivity on, Qt refuses to uncheck the checked button, and checkInGroup could not
    // clear it.
    setAutoExclusive(false);
}

// Qt calls this on a click in place of toggling, so a click on a checked button leaves it checked.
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
    // With siblings A (WS_GROUP), B, C (WS_GROUP), D, the group of B is A, B and that of D is C,
    // D. With no mark at or before the window, the group starts at the first sibling.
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
        // A group can hold other kinds of window, so the kind is tested before the cast.
        if (member->kind == WindowKind::RadioButton && member != &radio)
            static_cast<QRadioButton*>(member->widget)->setChecked(false);
    }
    static_cast<QRadioButton*>(radio.widget)->setChecked(true);
}

Window* neighbourInGroup(const Window& radio, bool forward)
{
    const std::vector<Window*> group = groupOf(radio);
    const auto self = std::find(group.begin(), group.end(), &radio);
    if (self == group.end())
        return nullptr;
    const std::size_t count = group.size();
    const auto at = static_cast<std::size_t>(self - group.begin());
    for (std::size_t step = 1; step < count; ++step) {
        // Adding count - step keeps the unsigned index from going below zero: at 0 of 4, one step
        // back gives (0 + 3) % 4 = 3.
        Window* member = group[(at + (forward ? step : count - step)) % count];
        if (member->kind == WindowKind::RadioButton && member->widget->isEnabled() && !member->widget->isHidden())
            return member;
    }
    return nullptr;
}

}

#pragma once

// An auto radio button: a click checks it and clears the other auto radio
// buttons of its group. Qt's own exclusivity spans all buttons of a parent,
// so it is off and the group comes from the layer's WS_GROUP marks.

#include <QRadioButton>

#include <vector>

namespace winsys {

struct Window;

class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent);

protected:
    void nextCheckState() override;
};

// The windows of the group of window among its siblings, in order: from
// the nearest sibling at or before it with WS_GROUP up to the next one.
std::vector<Window*> groupOf(const Window& window);

// Checks the auto radio button and clears the others of its group, without notification.
void checkInGroup(Window& radio);

// The enabled, visible auto radio button of radio's group that follows it
// (or precedes it), wrapping around within the group; null when there is none
// but radio itself.
Window* neighbourInGroup(const Window& radio, bool forward);

}

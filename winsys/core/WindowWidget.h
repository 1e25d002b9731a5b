#pragma once

// The widget of dialogs and of windows of registered classes. Its own
// painting is that of a plain window: it erases the background through
// WM_ERASEBKGND and draws nothing else.

#include <QWidget>

namespace winsys {

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

}

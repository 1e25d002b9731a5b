#pragma once

#include <QString>

class QMimeData;

// Where a view offers what the user selects and reads what a middle click
// pastes: the window system's primary selection, or a stand-in that a test
// reads, since the offscreen platform has none.
class PrimarySelection {
public:
    virtual ~PrimarySelection() = default;

    // Whether there is a primary selection at all.
    virtual bool isSupported() const = 0;
    // Offers data in place of what was offered before, and takes it over.
    virtual void offer(QMimeData* data) = 0;
    // Offers nothing any more.
    virtual void withdraw() = 0;
    // The text offered now, by this program or another.
    virtual QString text() const = 0;

    // The window system's, through the clipboard's selection mode.
    static PrimarySelection& system();
};

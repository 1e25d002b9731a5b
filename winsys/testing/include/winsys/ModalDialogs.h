#pragma once

// The file chooser and message boxes answered as a user answers them. Each
// blocks the test in its own modal loop, so a test posts the answer (see
// postTask) before the command that opens it.

#include <string>

namespace winsys::test {

// Types path into the open file chooser and accepts it, as Enter does;
// false when no chooser is open.
bool answerFileChooser(const std::string& path);
// Cancels the open file chooser; false when none is open.
bool cancelFileChooser();

// Whether a message box is open, and its text (empty when none is).
bool messageBoxIsOpen();
std::string messageBoxText();
// Presses the default button of the open message box; false when none is open.
bool closeMessageBox();

}

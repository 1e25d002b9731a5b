#pragma once

// Window text: 8-bit, each byte one Latin-1 character, so that every byte
// from 1 to 255 shows as one character and reads back unchanged. It ends at
// its first NUL.

#include <cstddef>
#include <string>

class QString;

namespace winsys {

struct Window;

QString fromBytes(const std::string& bytes);
std::string toBytes(const QString& text);

// False when an edit control cannot get the memory for the text, which
// leaves it empty.
bool setWindowText(Window& window, const char* text);
std::string windowText(const Window& window);
// The length up to the first NUL, without copying the text.
std::size_t windowTextLength(const Window& window);

}

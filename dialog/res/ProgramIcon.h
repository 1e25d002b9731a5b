#pragma once

#include <cstddef>

// The program icon: the bytes of an ICO file holding the picture at 48, 32 and
// 16 pixels, each at 4, 8 and 24 bits per pixel. The build embeds
// Corvane_demo.ico from this folder (drawn by make_icon.py).
extern const unsigned char corvaneDemoIcon[];
extern const std::size_t corvaneDemoIconSize;

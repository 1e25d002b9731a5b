#pragma once

#include <cstddef>
#include <string>

// What the edit control shows after a drop: the converted text of a large
// file, one single line of decimal values joined by "; ".
std::string convertedLine(std::size_t bytes);

// A dropped file's text: hexadecimal values separated by ", ", with a line
// end after every eighth.
std::string hexValues(std::size_t bytes);

// A file's own text of many short lines of hexadecimal values.
std::string shortLines(std::size_t bytes);

// The most memory the process has held so far, in megabytes.
double peakMegabytes();

#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

namespace winsys {

// The pixels of a one-pixel line from one point to another, end point
// excluded, as runs of pixels: one run for a horizontal or vertical line,
// single pixels along a slanted one.
std::vector<QRect> linePixels(QPoint from, QPoint to);

}

/*
 * Walks slanted lines with Bresenham's integer error term, after returning level and upright ones
 * as single runs.
 */
#include "LinePixels.h"

#include <cstdlib>

namespace winsys {

std::vector<QRect> linePixels(QPoint from, QPoint to)
{
    if (from == to)
        return {};
    if (from.y() == to.y()) {
        // Drawn leftward, the run starts one past the excluded end: from x 5 to 2 it covers 3, 4
        // and 5.
        const int left = from.x() < to.x() ? from.x() : to.x() + 1;
        return { QRect(left, from.y(), std::abs(to.x() - from.x()), 1) };
    }
    if (from.x() == to.x()) {
        const int top = from.y() < to.y() ? from.y() : to.y() + 1;
        return { QRect(from.x(), top, 1, std::abs(to.y() - from.y())) };
    }
    std::vector<QRect> pixels;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        pixels.emplace_back(p.x(), p.y(), 1, 1);
        // Both tests use this one value and may both pass, which steps diagonally: (0,0) to (3,1)
        // gives (0,0), (1,0), (2,1).
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
    return pixels;
}

}

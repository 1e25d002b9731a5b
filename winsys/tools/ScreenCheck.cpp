// The end-to-end test's eye: it takes a picture of the whole X screen, keeps
// it as a PNG and checks that the dialog window at the given place shows the
// banner and the dialog's controls where the dialog lays them out. With
// --picture it checks a picture of the screen that another program took
// instead, and finds the dialog in it by its banner; with only OUT.png it
// takes the picture and checks nothing.
//
//   corvane_screen_check OUT.png X Y WIDTH HEIGHT SCALE
//   corvane_screen_check --picture SHOT.png SCALE
//   corvane_screen_check OUT.png
//
// X, Y, WIDTH and HEIGHT are the dialog window's in screen pixels; SCALE is
// the device pixels per layout pixel the program ran with.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

int failures = 0;

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool isDark(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 100;
}

int count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y));
    }
    return n;
}

std::string name(const char* what, const QRect& r)
{
    return std::string(what) + " at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " "
        + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Checks the picture of the dialog window: the banner and the controls
// where the dialog lays them out.
void checkDialog(const QImage& dialog, int s)
{
    const int w = dialog.width();
    const int h = dialog.height();
    const int strip = 60 * s;

    // The dialog's own background is the button face.
    const QRgb face = dialog.pixel(1, h - 2);
    const QRgb ochre = qRgb(205, 192, 86);
    const int mid = strip / 2;
    check(near(dialog.pixel(0, mid), face), "the banner starts in the button face at the left");
    check(near(dialog.pixel(w - 1, mid), ochre), "the banner ends in ochre at the right");
    const QRgb middle = dialog.pixel(w / 2, mid);
    check(qRed(middle) < qRed(face) && qRed(middle) > qRed(ochre) - 1 && qBlue(middle) > qBlue(ochre)
              && qBlue(middle) < qBlue(face),
          "the banner's middle lies between the two colours");
    check(near(dialog.pixel(w - 1, strip - 1), face) && near(dialog.pixel(w / 2, strip - 1), face)
              && near(dialog.pixel(0, strip - 1), face) && !near(dialog.pixel(w - 1, strip - 1 - s), face, 20),
          "the edge line is the strip's last row, in the button face");
    check(near(dialog.pixel(w - 1, strip), face), "the dialog's background begins below the strip");

    // The icon stands out from the gradient of its own columns.
    const QRect icon(w - 37 * s, 14 * s, 32 * s, 32 * s);
    int iconPixels = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x)
            iconPixels += !near(dialog.pixel(x, y), dialog.pixel(x, 2 * s), 40);
    }
    check(iconPixels > 100 * s * s, name("the program icon", icon));
    const QRect title(5 * s, 3 * s, 100 * s, 15 * s);
    check(count(dialog, title, isDark) > 60 * s * s, name("the title", title));
    const QRect caption(9 * s, 28 * s, 150 * s, 11 * s);
    check(count(dialog, caption, isDark) > 60 * s * s, name("the caption", caption));

    // The controls, at their template places below the strip.
    const double ux = w / 381.0;
    const double uy = (h - strip) / 219.0;
    const auto place = [&](int x, int y, int cx, int cy) {
        return QRect(QPoint(int(x * ux), strip + int(y * uy)), QPoint(int((x + cx) * ux) - 1, strip + int((y + cy) * uy) - 1));
    };
    const QRect edit = place(68, 5, 309, 194).adjusted(4 * s, 20 * s, -30 * s, -4 * s);
    check(count(dialog, edit, [](QRgb c) { return c == qRgb(255, 255, 255); }) == edit.width() * edit.height(),
          name("the edit view's white page", edit));
    const QRect hint = place(68, 5, 309, 194).adjusted(0, 0, 0, -static_cast<int>(194 * uy - 16 * s));
    check(count(dialog, hint, isDark) > 80 * s * s, name("the hint text", hint));
    check(count(dialog, place(336, 203, 41, 13), isDark) > 10 * s * s, name("the OK button", place(336, 203, 41, 13)));
    struct Radio {
        const char* label;
        int x, y, cx, cy;
    };
    const Radio radios[] = {
        { "From Hex", 8, 75, 29, 10 }, { "From Dec", 8, 88, 28, 10 }, { "From Oct", 8, 100, 27, 10 },
        { "From Bin", 8, 115, 25, 10 }, { "To Hex", 8, 145, 29, 10 }, { "To Dec", 8, 158, 28, 10 },
        { "To Oct", 8, 171, 27, 10 }, { "To Bin", 8, 184, 25, 10 }, { "Original", 8, 14, 40, 10 },
        { "Converted", 8, 41, 50, 10 },
    };
    for (const Radio& r : radios) {
        const QRect area = place(r.x, r.y, r.cx, r.cy);
        check(count(dialog, area, isDark) > 15 * s * s, name(r.label, area));
    }
    const Radio boxes[] = { { "the From box's label", 2, 64, 30, 9 }, { "the To box's label", 2, 133, 30, 9 },
                            { "the Show Text box's label", 2, 1, 50, 9 } };
    for (const Radio& b : boxes) {
        const QRect area = place(b.x, b.y, b.cx, b.cy);
        check(count(dialog, area, isDark) > 10 * s * s, name(b.label, area));
    }
}

// The dialog window in a picture of the whole screen, found by its banner:
// the strip is the only thing on the screen that ends in the banner's ochre,
// its right end is the window's right side, its last row (the edge line, in
// the button face) reaches from the window's left side to its right, and
// below it the window's right column is button face down to its bottom.
std::optional<QRect> findDialog(const QImage& shot, int s)
{
    const QRgb ochre = qRgb(205, 192, 86);
    int right = -1;
    int top = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = shot.width() - 1; x > right; --x) {
            if (near(shot.pixel(x, y), ochre)) {
                right = x;
                top = y;
                break;
            }
        }
    }
    const int edge = top + 60 * s - 1;
    if (right < 0 || edge + 1 >= shot.height())
        return std::nullopt;
    const QRgb face = shot.pixel(right, edge);
    int left = right;
    while (left > 0 && near(shot.pixel(left - 1, edge), face))
        --left;
    int bottom = edge + 1;
    while (bottom < shot.height() && near(shot.pixel(right, bottom), face))
        ++bottom;
    return QRect(QPoint(left, top), QPoint(right, bottom - 1));
}

}

int main(int argc, char** argv)
{
    const bool picture = argc == 4 && std::strcmp(argv[1], "--picture") == 0;
    if (argc != 7 && argc != 2 && !picture) {
        std::fprintf(stderr, "usage: %s OUT.png X Y WIDTH HEIGHT SCALE\n"
                             "       %s --picture SHOT.png SCALE\n"
                             "       %s OUT.png\n", argv[0], argv[0], argv[0]);
        return 2;
    }
    // A picture from a file needs no window system.
    if (picture) {
        const QImage shot = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
        const int s = std::atoi(argv[3]);
        if (shot.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 2;
        }
        const std::optional<QRect> window = findDialog(shot, s);
        if (!window) {
            std::fprintf(stderr, "no banner on the screen\n");
            return 1;
        }
        std::printf("the dialog at %d,%d, %d x %d\n", window->x(), window->y(), window->width(), window->height());
        checkDialog(shot.copy(*window), s);
        return failures == 0 ? 0 : 1;
    }
    QGuiApplication application(argc, argv);
    const QImage shot = application.primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 2;
    }
    if (argc == 2)
        return 0;
    const QRect window(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    const int s = std::atoi(argv[6]);
    if (!shot.rect().contains(window)) {
        std::fprintf(stderr, "the window lies outside the %dx%d screen\n", shot.width(), shot.height());
        return 1;
    }
    checkDialog(shot.copy(window), s);
    return failures == 0 ? 0 : 1;
}

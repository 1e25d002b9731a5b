// The stopwatch of the drop measurement under X (dialog/bench/x11_drop_bench.sh):
// it takes a picture of an area of the screen and says "ready", then takes
// pictures of the area again and again until one differs from the first,
// and prints the time of that picture in microseconds of the system clock,
// for the script to compare with the time it let the drop go. It prints
// "unchanged" and fails when nothing changed within the given seconds.
//
//   corvane_paint_watch X Y WIDTH HEIGHT SECONDS

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT SECONDS\n", argv[0]);
        return 2;
    }
    const int x = QString::fromLatin1(argv[1]).toInt();
    const int y = QString::fromLatin1(argv[2]).toInt();
    const int width = QString::fromLatin1(argv[3]).toInt();
    const int height = QString::fromLatin1(argv[4]).toInt();
    const std::chrono::seconds limit(QString::fromLatin1(argv[5]).toInt());
    QScreen* screen = QGuiApplication::primaryScreen();
    const auto grab = [&] { return screen->grabWindow(0, x, y, width, height).toImage(); };

    const QImage first = grab();
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const QImage picture = grab();
        if (picture != first) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
            return 0;
        }
        // Pictures back to back would keep the X server from the program being watched.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("unchanged\n");
    return 1;
}

// A stand-in for a file manager in the end-to-end test: a small window at a
// given place on the screen that starts dragging a file's URL when the mouse
// is pressed on it. It prints whether the drop was accepted, and stays
// until it is ended, or for half a minute: the receiver asks the source for
// the dropped data after the drop, so the source must still be there.
//
//   corvane_drag_source FILE X Y

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(const QString& file) : m_file(file)
    {
        setWindowTitle(QStringLiteral("corvane_drag_source"));
        setFixedSize(120, 120);
        setStyleSheet(QStringLiteral("background: #3060c0"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* mime = new QMimeData;
        mime->setUrls({ QUrl::fromLocalFile(QFileInfo(m_file).absoluteFilePath()) });
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("drop %s\n", action == Qt::CopyAction ? "accepted" : "refused");
        std::fflush(stdout);
    }

private:
    QString m_file;
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE X Y\n", argv[0]);
        return 2;
    }
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    source.show();
    QTimer::singleShot(30000, &application, &QApplication::quit);
    return application.exec();
}

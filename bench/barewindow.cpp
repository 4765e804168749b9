// Corvalle Lyrabel — the yardstick for start-up and memory: a bare Qt Widgets
// program showing one empty window of the lesson window's size, linking Qt
// Widgets alone (bench/startup.sh, bench/memory.sh).
//
//   bench-barewindow                stays open (its memory is measured)
//   bench-barewindow --first-paint  prints the milliseconds from process start
//                                   to the end of its first paint, and ends
#include "sincestart.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                std::printf("%.1f\n", bench::millisecondsSinceStart());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    const bool timed = argc > 1 && std::strcmp(argv[1], "--first-paint") == 0;
    QApplication app(argc, argv);
    FirstPaint probe;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(638, 582);
    if (timed)
        window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}

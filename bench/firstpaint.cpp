// Corvalle Lyrabel — start-up probes for bench/startup.sh.
//
//   bench-firstpaint          the program's own start-up: build the thirteen
//                             windows, show the lesson book, end at its first paint
//                             (with the kept work of $XDG_DATA_HOME, if any)
//   bench-firstpaint --bare   a bare Qt program: one empty window of the same size
//
// Each prints the milliseconds from process start to the end of the first paint.
//
//   bench-firstpaint --first-showings
//                             after the first paint, what each first showing
//                             costs now that it builds what it shows: every
//                             lesson page selected, every worksheet shown,
//                             once, in milliseconds to the end of its paint
//                             (medians; set CORVALLE_COMPLETE=1 for the same
//                             with everything built at the start)
#include "app/capabilities.h"
#include "app/windowset.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"
#include "ui/paint/fonts.h"
#include "sincestart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>
#include <ctime>

namespace {

// Ends the program once the watched window has finished its first paint.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            static_cast<QWidget*>(watched)->removeEventFilter(this);
            // After the paint event has been handled: the window is painted.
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

// CPU time of this (the GUI) thread: on a busy machine the wall clock says
// more about the other programs than about this one.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Selects every lesson page, then shows every worksheet, each painted at once.
void firstShowings(app::WindowSet& windows)
{
    struct Took { double wall, cpu; };
    const auto timed = [](const std::function<void()>& step) {
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadMs();
        step();
        return Took{clock.nsecsElapsed() / 1e6, threadMs() - cpu};
    };
    ui::PageWindow* book = windows.lessonBook();
    auto* tabs = book->findChild<ui::Notebook*>(QStringLiteral("LessonTabs"));
    std::vector<Took> pages, sheets;
    for (int page = 1; tabs && page < tabs->pageCount(); ++page)
        pages.push_back(timed([&] {
            tabs->select(page);
            book->repaint();
        }));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder()) {
        sheets.push_back(timed([w] {
            w->showWindow();
            QCoreApplication::processEvents();  // exposed, then painted
            w->repaint();
        }));
        w->hide();
    }
    const auto report = [](const char* what, const std::vector<Took>& took) {
        std::vector<double> wall, cpu;
        for (const Took& t : took)
            wall.push_back(t.wall), cpu.push_back(t.cpu);
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("%-28s %2zu: wall median %5.1f ms, slowest %5.1f ms; GUI thread median %5.1f ms, slowest %5.1f ms\n",
                    what, took.size(), wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back());
    };
    report("lesson pages, first selected", pages);
    report("worksheets, first shown", sheets);
}

int main(int argc, char* argv[])
{
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool showings = argc > 1 && std::strcmp(argv[1], "--first-showings") == 0;
    if (!bare)
        ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    FirstPaint probe;
    if (bare) {
        QWidget window;
        window.resize(638, 582);
        window.installEventFilter(&probe);
        window.show();
        return QApplication::exec();
    }
    ui::installFonts();
    // As the program starts: the data folder taken, the kept work attached.
    if (app::anotherProgramTakesOver({}))
        return 1;
    const bool built = showings && qEnvironmentVariableIsSet("CORVALLE_COMPLETE");
    app::WindowSet windows(built ? app::WindowSet::Start::Complete : app::WindowSet::Start::AsNeeded);
    app::attachCapabilities(windows, {});
    if (showings) {
        windows.lessonBook()->showWindow();
        windows.lessonBook()->afterFirstPaint([&windows] {
            firstShowings(windows);
            QCoreApplication::quit();
        });
        return QApplication::exec();
    }
    windows.lessonBook()->installEventFilter(&probe);
    windows.lessonBook()->showWindow();
    return QApplication::exec();
}

// Corvalle Lyrabel — how long a new practice sheet takes: for every window
// that makes them and every sheet, RUNS seeds each, the time to draw the
// sheet (generator and element lists) and the time to show it in the built
// window (PageWindow::refreshFrom, then one render of the client); the
// median, 99th percentile and slowest per sheet, and the worst family. The target is one
// frame, 16 ms, for the two together.
//
//   build/bench/bench-practice [RUNS]
#include "app/windowset.h"
#include "benchsetup.h"
#include "ui/window/pagewindow.h"
#include "workpages/practice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    ui::installFonts();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    app::WindowSet windows;
    double worst = 0;
    std::string worstName;
    std::printf("%-8s %5s %12s %12s %12s %12s %12s %12s\n", "window", "sheet", "draw med ms", "draw p99 ms",
                "draw max ms", "show med ms", "show p99 ms", "show max ms");
    for (ui::PageWindow* w : windows.worksheetsInBookOrder()) {
        if (!workpages::hasPractice(w->instance()))
            continue;
        w->complete();
        QImage image(w->clientExtent(), QImage::Format_RGB32);
        for (int sheet = 1;; ++sheet) {
            std::vector<double> draw, show;
            bool made = true;
            for (int i = 0; i < runs && made; ++i) {
                QElapsedTimer t;
                t.start();
                const auto sheetMade = workpages::practiceSheet(w->instance(), sheet, static_cast<std::uint64_t>(i) * 7919u);
                draw.push_back(t.nsecsElapsed() / 1e6);
                if (!sheetMade) {
                    made = false;
                    break;
                }
                t.restart();
                w->refreshFrom(sheetMade->window);
                QPainter p(&image);
                w->renderClient(&p, QPoint(0, 0));
                p.end();
                show.push_back(t.nsecsElapsed() / 1e6);
            }
            if (!made)
                break;
            std::sort(draw.begin(), draw.end());
            std::sort(show.begin(), show.end());
            auto p99 = [](const std::vector<double>& v) { return v[v.size() * 99 / 100]; };
            std::printf("%-8s %5d %12.3f %12.3f %12.3f %12.3f %12.3f %12.3f\n", w->instance().c_str(), sheet,
                        draw[draw.size() / 2], p99(draw), draw.back(), show[show.size() / 2], p99(show), show.back());
            // The slowest are the machine's hiccups as much as ours: the 99th percentile is judged.
            if (p99(draw) + p99(show) > worst) {
                worst = p99(draw) + p99(show);
                worstName = w->instance() + " sheet " + std::to_string(sheet);
            }
        }
    }
    std::printf("worst: %s, %.3f ms drawn and shown (99th percentile of each), target 16 ms\n", worstName.c_str(), worst);
    return 0;
}

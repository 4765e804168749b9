// Corvalle Lyrabel — how long a new practice sheet takes on the Keyboard,
// chord, Notes and Staff, Chord Workpage and Scale worksheets: drawing its
// content and laying the window out (data only), and the whole Ctrl+N on the
// built window (content, layout, refreshing the widgets, the checker's places).
// The median and the slowest of RUNS seeds per sheet; prints one line per
// sheet and the worst.
//
//   build/bench/bench-practicesheets [RUNS]
#include "app/capabilities.h"
#include "app/windowset.h"
#include "benchsetup.h"
#include "practising/practising.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"
#include "workpages/practice.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Figures {
    double median = 0, worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    ui::installFonts();
    qInstallMessageHandler(quietPlatform);

    app::WindowSet set;
    app::CapabilityOptions options;
    options.fresh = true;
    app::attachCapabilities(set, options);
    auto* practice = set.lessonBook()->findChild<practising::Practising*>(QStringLiteral("practising"));
    if (!practice) {
        std::fprintf(stderr, "bench-practicesheets: no practice sheets in this build\n");
        return 1;
    }

    struct Sheet {
        const char* instance;
        int sheets;
    };
    const Sheet windows[] = {{"kw", 5},      {"mcmc", 1},  {"minorcw", 1},       {"sthcw", 1}, {"msthcw", 1},
                             {"misthcw", 1}, {"nsawp", 1}, {"ChordWorkpage", 1}, {"ssc", 3}};
    double worstData = 0, worstWindow = 0;
    std::printf("%-16s %5s  %22s  %22s\n", "window", "sheet", "content+layout ms", "Ctrl+N on window ms");
    std::printf("%-16s %5s  %10s %11s  %10s %11s\n", "", "", "median", "slowest", "median", "slowest");
    for (const Sheet& s : windows) {
        ui::PageWindow* w = set.window(s.instance);
        w->showWindow();
        w->complete();
        for (int sheet = 1; sheet <= s.sheets; ++sheet) {
            if (auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"))) nb->select(sheet - 1);
            std::vector<double> data, whole;
            for (int run = 0; run < runs; ++run) {
                const std::uint64_t seed = 1000003u * static_cast<std::uint64_t>(run) + 7u;
                QElapsedTimer t;
                t.start();
                const auto made = workpages::practiceSheet(s.instance, sheet, seed);
                data.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
                t.restart();
                practice->newSheet(w, seed);
                whole.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
                if (!made) return 1;
            }
            practice->backToBook(w);
            const Figures d = figures(data), c = figures(whole);
            worstData = std::max(worstData, d.worst);
            worstWindow = std::max(worstWindow, c.worst);
            std::printf("%-16s %5d  %10.3f %11.3f  %10.3f %11.3f\n", s.instance, sheet, d.median, d.worst, c.median, c.worst);
        }
        w->hide();
    }
    std::printf("slowest content+layout: %.3f ms; slowest Ctrl+N: %.3f ms (%d seeds per sheet)\n", worstData, worstWindow, runs);
    return 0;
}

// Corvalle Lyrabel — how long checking a sheet takes: every sheet of every
// worksheet, with nothing typed, with the rule's answers, with wrong answers
// and with a 10 MiB paste in every field; the median and the slowest of RUNS
// checks each (the first check of a window, which makes its "Your answers"
// window, counted apart). Prints one line per sheet and the worst.
//
//   build/bench/bench-checking [RUNS]
#include "app/windowset.h"
#include "benchsetup.h"
#include "checking/checking.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"
#include "workpages/answerplaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each sheet is filled and timed four times in this order, every fill overwriting the one before.
enum class Fill { Empty, Right, Wrong, Paste };
// The label printed in the fill column.
const char* fillName(Fill f) {
    switch (f) {
    case Fill::Empty: return "empty";
    case Fill::Right: return "right";
    case Fill::Wrong: return "wrong";
    case Fill::Paste: return "10MiB";
    }
    return "";
}

void fill(ui::PageWindow* w, const workpages::AnswerPlace& p, Fill how, const QString& paste) {
    // Scale questions are tick boxes, one per element index. Right ticks exactly the indices
    // rightTicks returns, Empty ticks none, and Wrong and Paste invert each box; with right ticks
    // {0, 2} over four boxes, Wrong ticks 1 and 3.
    if (const auto* scale = std::get_if<answers::ScaleTicks>(&p.question)) {
        const std::vector<int> ticks = answers::rightTicks(*scale);
        for (std::size_t i = 0; i < p.elements.size(); ++i) {
            const bool tick = std::find(ticks.begin(), ticks.end(), int(i)) != ticks.end();
            auto* box = w->findChild<QAbstractButton*>(QString::fromStdString(p.elements[i]));
            box->setChecked(how == Fill::Right ? tick : how == Fill::Empty ? false : !tick);
        }
        return;
    }
    // Every other question is taken as one edit field, named by the place's first element.
    auto* field = w->findChild<ui::EditField*>(QString::fromStdString(p.elements.front()));
    switch (how) {
    case Fill::Empty: field->clear(); break;
    case Fill::Right: field->setText(QString::fromStdString(answers::rightAnswer(p.question))); break;
    case Fill::Wrong: field->setText(QStringLiteral("C# Eb G")); break;
    case Fill::Paste: field->setText(paste); break;
    }
}

// The offscreen platform says at every summary that it cannot raise a window.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Only messages with that prefix are dropped; the rest go to standard error with their numeric
    // type.
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%d: %s\n", int(type), qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[]) {
    // Installed before the QApplication is made, so its messages pass through the filter too.
    qInstallMessageHandler(quietPlatform);
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    ui::installFonts();
    // The default is 21; a non-number reads as 0 through atoi and is raised to 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    // 10 × 1024 × 1024 = 10,485,760 characters.
    const QString paste(10 * 1024 * 1024, QLatin1Char('D'));

    app::WindowSet windows;
    checking::Checking checker;
    // Every worksheet is attached before any timing starts.
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        checker.attach(w, workpages::answerPlacesOf(w->instance()));

    std::printf("%-14s %5s %6s %6s %10s %10s %10s\n", "window", "sheet", "fill", "places", "first ms", "median ms",
                "worst ms");
    double worst = 0, worstFirst = 0;
    for (ui::PageWindow* w : windows.worksheetsInBookOrder()) {
        w->showWindow();
        w->complete();
        const workpages::AnswerPlaces places = workpages::answerPlacesOf(w->instance());
        auto* sheets = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"));
        // A window with no Sheets notebook counts as a single sheet.
        const int count = sheets ? sheets->pageCount() : 1;
        for (int sheet = 1; sheet <= count; ++sheet) {
            // Sheets are numbered from 1 as in the answer places; notebook pages from 0.
            if (sheets) sheets->select(sheet - 1);
            for (Fill how : {Fill::Empty, Fill::Right, Fill::Wrong, Fill::Paste}) {
                for (const auto& p : places)
                    if (p.sheet == sheet) fill(w, p, how, paste);
                // Lets the events raised by the fill be handled before the clock starts.
                app.processEvents();
                std::vector<double> ms;
                double first = 0;
                int total = 0;
                // Runs + 1 checks: the first is reported apart, so ms holds exactly runs values
                // and is never empty; with 21 runs, 22 checks and the median is ms[10].
                for (int r = 0; r <= runs; ++r) {
                    QElapsedTimer t;
                    t.start();
                    total = checker.check(w).total;
                    const double took = static_cast<double>(t.nsecsElapsed()) / 1e6;
                    if (r == 0) first = took;
                    else ms.push_back(took);
                    // Each check is followed by a clear, so every timed check starts after one.
                    checker.clear(w);
                }
                std::sort(ms.begin(), ms.end());
                std::printf("%-14s %5d %6s %6d %10.3f %10.3f %10.3f\n", w->instance().c_str(), sheet, fillName(how),
                            total, first, ms[ms.size() / 2], ms.back());
                worst = std::max(worst, ms.back());
                worstFirst = std::max(worstFirst, first);
            }
        }
        w->hide();
    }
    std::printf("worst check: %.3f ms (first check of a window, making its summary: %.3f ms)\n", worst, worstFirst);
    return 0;
}

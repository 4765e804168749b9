// Corvalle Lyrabel — what remembering a check's items adds to the check:
// from the places' verdicts to the items moved through their boxes and
// logged, on a record already holding a year's answers (the log full). One
// line per worksheet sheet (median and slowest of RUNS), then the worst.
//
//   build/bench/bench-items [RUNS]
#include "app/capabilities.h"
#include "diagrams/items.h"
#include "learner/workstore.h"
#include "workpages/answerplaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

const char* const worksheets[] = {"sbbs", "btb", "bsb", "kw", "mcmc", "minorcw", "sthcw",
                                  "msthcw", "misthcw", "nsawp", "ChordWorkpage", "ssc"};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    QSet<QString> names;
    for (const char* w : worksheets)
        names.insert(QString::fromLatin1(w));
    learner::WorkStore store(QString(), names);  // a guest: nothing written
    store.load();
    // A year's log, full: every answer a recent one of some item.
    learner::Work& work = store.work();
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-365);
    for (std::size_t i = 0; i < learner::maxAnswers; ++i)
        learner::recordItem(work, {start.addSecs(qint64(i) * 260), QStringLiteral("btb"), 1, QStringLiteral("staff"),
                                   QStringLiteral("treble:%1").arg(i % 9), i % 3 != 0});

    std::printf("%-14s %5s %6s %10s %10s %10s\n", "window", "sheet", "places", "median ms", "99% ms", "worst ms");
    double worst = 0;
    for (const char* w : worksheets) {
        std::map<int, std::vector<checking::PlaceVerdict>> sheets;
        int n = 0;
        for (const workpages::AnswerPlace& p : workpages::answerPlacesOf(w))
            sheets[p.sheet].push_back({p.question, n++ % 3 ? answers::Verdict::Right : answers::Verdict::Wrong});
        for (const auto& [sheet, verdicts] : sheets) {
            std::vector<double> ms;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer t;
                t.start();
                store.recordItems(QString::fromLatin1(w), sheet, app::itemAnswersOf(QString::fromLatin1(w), verdicts));
                ms.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            std::sort(ms.begin(), ms.end());
            std::printf("%-14s %5d %6zu %10.4f %10.4f %10.4f\n", w, sheet, verdicts.size(), ms[ms.size() / 2],
                        ms[ms.size() * 99 / 100], ms.back());
            worst = std::max(worst, ms.back());
        }
    }
    std::printf("worst: %.4f ms to remember one check's items (log of %zu answers)\n", worst, work.answers.size());
    return 0;
}

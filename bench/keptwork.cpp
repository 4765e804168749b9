// Corvalle Lyrabel — the kept work's costs, for bench/startup.sh and by hand.
//
//   bench-keptwork fill   fills every field, tick and tab of every worksheet
//                         and writes the kept-work file of $XDG_DATA_HOME;
//                         prints its size
//   bench-keptwork save   with that file restored: the GUI thread's part of
//                         one save, the whole save off it, a save at exit,
//                         a keystroke's recording, and the time to restore
//   bench-keptwork attach what the kept work adds before the first paint
//   bench-keptwork picture FILE   the Progress window after a few checks
#include "app/capabilities.h"
#include "app/windowset.h"
#include "learner/progresswindow.h"
#include "learner/windowwork.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "ui/paint/fonts.h"
#include "ui/widgets/widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Attached {
    app::WindowSet set{app::WindowSet::Start::Complete};
    learner::WorkStore store;
    learner::WorkKeeper keeper;
    static QSet<QString> names(const app::WindowSet& s)
    {
        QSet<QString> n;
        for (ui::PageWindow* w : s.worksheetsInBookOrder())
            n.insert(QString::fromStdString(w->instance()));
        return n;
    }
    Attached()
        : store(learner::workFilePath(), names(set)), keeper(&store, set.lessonBook(), set.worksheetsInBookOrder())
    {
        QElapsedTimer clock;
        clock.start();
        store.load();
        loadMs = clock.nsecsElapsed() / 1e6;
    }
    double loadMs = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double worst(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

int fill()
{
    Attached a;
    a.keeper.restoreAll();
    int n = 0;
    const char* answers[] = {"D F# A", "Bb D F", "E G# B D", "C", "4", "F# minor", "G B D F#"};
    for (ui::PageWindow* w : a.set.worksheetsInBookOrder()) {
        const learner::Keyed keyed = learner::keyedWidgets(w);
        for (const auto& [key, field] : keyed.fields)
            field->setText(QString::fromLatin1(answers[n++ % 7]));
        for (const auto& [key, tick] : keyed.ticks)
            tick->setChecked(true);
        for (const auto& [key, nb] : keyed.notebooks)
            nb->select(nb->pageCount() - 1);
    }
    for (int i = 0; i < 200; ++i)
        a.store.recordCheck(QStringLiteral("sbbs"), 1 + i % 3, i % 10, 10);
    a.store.saveNow();
    std::printf("full file: %s, %lld bytes, %d fields\n", qPrintable(a.store.path()),
                qlonglong(QFileInfo(a.store.path()).size()), n);
    return 0;
}

int save()
{
    QElapsedTimer clock;
    clock.start();
    Attached a;
    const double built = clock.nsecsElapsed() / 1e6;
    clock.restart();
    a.keeper.restoreAll();
    const double restore = clock.nsecsElapsed() / 1e6;
    ui::PageWindow* sbbs = a.set.window("sbbs");
    ui::EditField* field = learner::keyedWidgets(sbbs).fields.front().second;

    std::vector<double> gui, whole, keystroke;
    for (int i = 0; i < 100; ++i) {
        clock.restart();
        field->setText(QStringLiteral("answer %1").arg(i));  // recorded by the keeper
        keystroke.push_back(clock.nsecsElapsed() / 1e6);
        QEventLoop loop;
        QObject::connect(&a.store, &learner::WorkStore::saved, &loop, &QEventLoop::quit);
        QElapsedTimer all;
        all.start();
        clock.restart();
        a.store.saveInBackground();
        gui.push_back(clock.nsecsElapsed() / 1e6);
        loop.exec();
        whole.push_back(all.nsecsElapsed() / 1e6);
    }
    // From a change to the file written, through the store's own timer.
    std::vector<double> changeToFile;
    for (int i = 0; i < 10; ++i) {
        QEventLoop loop;
        QObject::connect(&a.store, &learner::WorkStore::saved, &loop, &QEventLoop::quit);
        clock.restart();
        field->setText(QStringLiteral("changed %1").arg(i));
        loop.exec();
        changeToFile.push_back(clock.nsecsElapsed() / 1e6);
    }
    field->setText(QStringLiteral("at exit"));
    clock.restart();
    a.store.saveNow();
    const double atExit = clock.nsecsElapsed() / 1e6;

    std::printf("file: %lld bytes\n", qlonglong(QFileInfo(a.store.path()).size()));
    std::printf("window set built (complete) %8.2f ms\n", built);
    std::printf("file read                   %8.2f ms (after the first paint)\n", a.loadMs);
    std::printf("restore every worksheet     %8.2f ms (after the first paint)\n", restore);
    std::printf("a change recorded           %8.3f ms median, %.3f ms worst (field set + record)\n",
                median(keystroke), worst(keystroke));
    std::printf("one save, GUI thread        %8.3f ms median, %.3f ms worst (target: at most 5 ms)\n",
                median(gui), worst(gui));
    std::printf("one save, until written     %8.2f ms median, %.2f ms worst (off the GUI thread)\n",
                median(whole), worst(whole));
    std::printf("save at exit (GUI thread)   %8.2f ms\n", atExit);
    std::printf("a change until in the file  %8.1f ms median, %.1f ms worst (target: at most 1000 ms)\n",
                median(changeToFile), worst(changeToFile));
    return 0;
}

// What the kept work adds before the first paint: taking the data folder
// and attaching to the windows.
int attach()
{
    QElapsedTimer clock;
    clock.start();
    const bool other = app::anotherProgramTakesOver({});
    const double take = clock.nsecsElapsed() / 1e6;
    clock.restart();
    app::WindowSet set(app::WindowSet::Start::AsNeeded);
    const double build = clock.nsecsElapsed() / 1e6;
    clock.restart();
    app::attachCapabilities(set, {});
    const double attached = clock.nsecsElapsed() / 1e6;
    std::printf("data folder taken %.2f ms%s; window set %.2f ms; kept work attached %.2f ms\n", take,
                other ? " (another program has it)" : "", build, attached);
    return 0;
}

// The Progress window after a few checks, as a picture (docs/progress.png).
int picture(const char* file)
{
    Attached a;
    a.keeper.restoreAll();
    const struct { const char* window; int sheet, right, total; } checks[] = {
        {"sbbs", 1, 6, 9}, {"sbbs", 1, 9, 9}, {"sbbs", 2, 7, 9}, {"btb", 1, 8, 10},
        {"mcmc", 1, 10, 12}, {"mcmc", 1, 12, 12}, {"ssc", 3, 5, 7}};
    for (const auto& c : checks)
        a.store.recordCheck(QString::fromLatin1(c.window), c.sheet, c.right, c.total);
    for (const char* name : {"sbbs", "btb", "mcmc", "ssc"})
        learner::keyedWidgets(a.set.window(name)).fields.empty()
            ? learner::keyedWidgets(a.set.window(name)).ticks.front().second->setChecked(true)
            : learner::keyedWidgets(a.set.window(name)).fields.front().second->setText(QStringLiteral("C"));
    a.keeper.showProgress();
    QWidget* w = a.keeper.progressWindow();
    w->resize(760, 640);
    QApplication::processEvents();
    return w->grab().save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // It fills and overwrites the kept work: never the user's own, which a
    // shell may well name in XDG_DATA_HOME too; only a temporary folder will do.
    const QString data = QDir::cleanPath(QDir(qEnvironmentVariable("XDG_DATA_HOME")).absolutePath());
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") || !data.startsWith(QDir::cleanPath(QDir::tempPath()) + u'/')) {
        std::fprintf(stderr, "bench-keptwork: set XDG_DATA_HOME to a folder of its own under %s\n",
                     qPrintable(QDir::tempPath()));
        return 2;
    }
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    ui::installFonts();
    if (argc > 1 && std::strcmp(argv[1], "fill") == 0)
        return fill();
    if (argc > 1 && std::strcmp(argv[1], "save") == 0)
        return save();
    if (argc > 2 && std::strcmp(argv[1], "picture") == 0)
        return picture(argv[2]);
    if (argc > 1 && std::strcmp(argv[1], "attach") == 0)
        return attach();
    std::fprintf(stderr, "usage: bench-keptwork fill|save|attach\n");
    return 2;
}

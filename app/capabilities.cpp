// Corvalle Lyrabel — the rooms beside the design, joined to the windows.
//
// Each room exposes a small object; this file connects them: the checker's
// results and the sound's mute setting are what the kept work stores.
#include "app/capabilities.h"

#include "app/windowset.h"
#include "checking/checking.h"
#include "learner/oneprogram.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "ui/window/errorbox.h"
#include "workpages/answerplaces.h"
#include "workpages/practice.h"
#include "practising/practising.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace app {

bool anotherProgramTakesOver(const CapabilityOptions& options)
{
    if (options.fresh)
        return false;
    auto* one = new learner::OneProgram(QFileInfo(learner::workFilePath()).path(), qApp);
    return !one->takeOrHandOver();
}

void attachCapabilities(WindowSet& windows, const CapabilityOptions& options)
{
    ui::PageWindow* book = windows.lessonBook();

    // Checking: every worksheet, with the places its family states.
    auto* checker = new checking::Checking(book);
    checker->setObjectName(QStringLiteral("checking"));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        checker->attach(w, workpages::answerPlacesOf(w->instance()));

    // Practice sheets: new exercises on a sheet, the book's sheet back; the
    // checker asks what the sheet asks now.
    auto* practice = new practising::Practising(
        [](const std::string& instance, int sheet, std::optional<std::uint64_t> seed) -> std::optional<workpages::PracticeSheet> {
            if (seed)
                return workpages::practiceSheet(instance, sheet, *seed);
            std::optional<ui::WindowDef> def = definitionOf(instance);
            if (!def)
                return std::nullopt;
            workpages::AnswerPlaces own;
            for (workpages::AnswerPlace& p : workpages::answerPlacesOf(instance))
                if (p.sheet == sheet)
                    own.push_back(std::move(p));
            return workpages::PracticeSheet{std::move(*def), std::move(own)};
        },
        &workpages::freshSeed, book);
    practice->setObjectName(QStringLiteral("practising"));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        if (workpages::hasPractice(w->instance()))
            practice->attach(w);
    QObject::connect(practice, &practising::Practising::sheetReplaced, checker,
                     [checker](ui::PageWindow* w, int sheet, const workpages::AnswerPlaces& places) {
                         checker->replaceSheet(w, sheet, places);
                     });

    // The learner's kept work.
    QSet<QString> worksheets;
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        worksheets.insert(QString::fromStdString(w->instance()));
    auto* store = new learner::WorkStore(options.fresh ? QString() : learner::workFilePath(), worksheets, book);
    QObject::connect(store, &learner::WorkStore::problem, book, [book](const QString& text) {
        // Said once the lesson window shows, not in the middle of starting.
        QTimer::singleShot(0, book, [book, text] { ui::reportError(book, text); });
    });
    // Read right after the lesson book's first paint, with the worksheets'
    // restoring, so that a large file never delays the program's appearing;
    // WorkStore::loaded() says when muted() is known.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, store, &learner::WorkStore::saveNow);
    auto* keeper = new learner::WorkKeeper(store, book, windows.worksheetsInBookOrder(), book);
    // A practice sheet is kept as its seed and its typing, and drawn again at restore.
    QObject::connect(practice, &practising::Practising::sheetReplaced, keeper,
                     [keeper](ui::PageWindow* w, int sheet, const workpages::AnswerPlaces&, std::optional<std::uint64_t> seed) {
                         keeper->practiceShown(w, sheet, seed);
                     });
    keeper->setShowPractice([practice](ui::PageWindow* w, int sheet, quint64 seed) { practice->show(w, sheet, seed); });
    // Every check's score is kept.
    QObject::connect(checker, &checking::Checking::sheetChecked, store, &learner::WorkStore::recordCheck);
    learner::endCleanlyOnSignals();
    if (auto* one = qApp->findChild<learner::OneProgram*>())
        one->answer([book] {
            book->setWindowState(book->windowState() & ~Qt::WindowMinimized);
            book->showWindow();
        });
}

}  // namespace app

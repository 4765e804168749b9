// Corvalle Lyrabel — the rooms beside the design, joined to the windows.
//
// Each room exposes a small object; this file connects them: the checker's
// results and the sound's mute setting are what the kept work stores.
#include "app/capabilities.h"

#include "app/windowset.h"
#include "checking/checking.h"
#include "diagrams/items.h"
#include "learner/oneprogram.h"
#include "learner/workkeeper.h"
#include "learner/workstore.h"
#include "sound/sound.h"
#include "ui/window/errorbox.h"
#include "ui/window/helpbox.h"
#include "meaning/meanings.h"
#include "workpages/answerplaces.h"
#include "workpages/practice.h"
#include "practising/practising.h"
#include "ui/print/printroom.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <string>

namespace app {

namespace {

// The worksheets new practice sets are printed from, apart from the learner's.
class PrintWindows : public QObject {
public:
    using QObject::QObject;
    std::vector<ui::PageWindow*> worksheets()
    {
        if (!set_)
            set_ = std::make_unique<WindowSet>(WindowSet::Start::Complete);
        return set_->worksheetsInBookOrder();
    }

private:
    std::unique_ptr<WindowSet> set_;
};

}  // namespace

std::vector<learner::ItemAnswer> itemAnswersOf(const QString& window,
                                              const std::vector<checking::PlaceVerdict>& verdicts)
{
    const std::string instance = window.toStdString();
    std::vector<learner::ItemAnswer> out;
    for (const checking::PlaceVerdict& v : verdicts) {
        if (v.verdict == answers::Verdict::NotAnswered)
            continue;
        for (const items::Item& item : items::itemsOf(instance, v.question))
            out.push_back({{}, window, 1, QString::fromStdString(item.family), QString::fromStdString(item.key),
                           v.verdict == answers::Verdict::Right});
    }
    return out;
}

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
    meaning::Meanings& meanings = windows.meanings();

    // Checking: every worksheet, with the places it asks now.
    auto* checker = new checking::Checking(book);
    checker->setObjectName(QStringLiteral("checking"));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        if (const meaning::WindowMeaning* m = meanings.of(w))
            checker->attach(w, m->places);
    QObject::connect(&meanings, &meaning::Meanings::changed, checker, [checker, &meanings](ui::PageWindow* w, int sheet) {
        if (const meaning::WindowMeaning* m = meanings.of(w); m && sheet > 0)
            checker->replaceSheet(w, sheet, m->placesOf(sheet));
    });

    // Practice sheets: new exercises on a sheet, the book's sheet back.
    auto* practice = new practising::Practising(
        [](const std::string& instance, int sheet, std::optional<std::uint64_t> seed) -> std::optional<workpages::PracticeSheet> {
            if (seed)
                return workpages::practiceSheet(instance, sheet, *seed);
            std::optional<meaning::Declared> book = declarationOf(instance);
            if (!book)
                return std::nullopt;
            return workpages::PracticeSheet{std::move(book->def), std::move(book->meaning)};
        },
        &workpages::freshSeed, meanings, book);
    practice->setObjectName(QStringLiteral("practising"));
    for (ui::PageWindow* w : windows.worksheetsInBookOrder())
        if (workpages::hasPractice(w->instance()))
            practice->attach(w);
    // Ctrl+P's preview offers new sets too, each sheet drawn as --practice
    // draws it, in windows of their own made when first needed.
    auto* printWindows = new PrintWindows(book);
    ui::offerSheetSets({
        [holder = QPointer<PrintWindows>(printWindows)] {
            return holder ? holder->worksheets() : std::vector<ui::PageWindow*>{};
        },
        [](const ui::SheetRef& ref, int set, std::uint64_t seed) {
            const int sheet = ref.sheet < 0 ? 1 : ref.sheet + 1;  // counted from 0 there
            if (const auto made = workpages::setSheet(ref.window->instance(), sheet, set, seed))
                ref.window->refreshFrom(made->window);
        },
        &workpages::freshSeed, workpages::largestSeed, 100,
        // Drawn once before the job, so that a generator that gives up stops it before it begins.
        [](const ui::SheetRef& ref, int set, std::uint64_t seed) {
            workpages::setSheet(ref.window->instance(), ref.sheet < 0 ? 1 : ref.sheet + 1, set, seed);
        }});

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
                     [keeper](ui::PageWindow* w, int sheet, std::optional<std::uint64_t> seed) {
                         keeper->practiceShown(w, sheet, seed);
                     });
    keeper->setShowPractice(
        [practice](ui::PageWindow* w, int sheet, quint64 seed, QString* why) { practice->show(w, sheet, seed, why); },
        [](ui::PageWindow* w) { return workpages::generatorVersion(w->instance()); });
    // Every check's score is kept.
    QObject::connect(checker, &checking::Checking::sheetChecked, store, &learner::WorkStore::recordCheck);
    // And every item it asked, right or wrong (a place left empty moves no item).
    QObject::connect(checker, &checking::Checking::placesChecked, store,
                     [store](const QString& window, int sheet, const std::vector<checking::PlaceVerdict>& verdicts) {
                         store->recordItems(window, sheet, itemAnswersOf(window, verdicts));
                     });
    learner::endCleanlyOnSignals();
    if (auto* one = qApp->findChild<learner::OneProgram*>())
        one->answer([book] {
            book->setWindowState(book->windowState() & ~Qt::WindowMinimized);
            book->showWindow();
        });

    // Sound: owned by the lesson book, which lives as long as the program;
    // the synthesizer loads once the first window has been painted.
    auto* sound = new sound::Sound(book);
    for (const auto& w : windows.windows()) sound->attach(w.get(), windows.meanings());
    const char* soundFont = std::getenv("CORVALLE_LYRABEL_SOUNDFONT");
    book->afterFirstPaint([sound, soundFont = std::string(soundFont ? soundFont : "")] {
        sound->start(soundFont);
    });
    ui::setHelpStatus([sound = QPointer<sound::Sound>(sound)] { return sound ? sound->status() : QString(); });

    // The mute setting is kept with the work: restored once the file is read,
    // stored on every change.
    QObject::connect(store, &learner::WorkStore::loaded, sound, [sound, store] { sound->setMuted(store->muted()); });
    QObject::connect(sound, &sound::Sound::mutedChanged, store, &learner::WorkStore::setMuted);
}

}  // namespace app

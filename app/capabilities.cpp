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
#include "sound/sound.h"
#include "ui/window/errorbox.h"
#include "ui/window/helpbox.h"
#include "workpages/answerplaces.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <string>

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
    new learner::WorkKeeper(store, book, windows.worksheetsInBookOrder(), book);
    // Every check's score is kept.
    QObject::connect(checker, &checking::Checking::sheetChecked, store, &learner::WorkStore::recordCheck);
    learner::endCleanlyOnSignals();
    if (auto* one = qApp->findChild<learner::OneProgram*>())
        one->answer([book] {
            book->setWindowState(book->windowState() & ~Qt::WindowMinimized);
            book->showWindow();
        });

    // Sound: owned by the lesson book, which lives as long as the program;
    // the synthesizer loads once the first window has been painted.
    auto* sound = new sound::Sound(book);
    for (const auto& w : windows.windows()) sound->attach(w.get());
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

// Corvalle Lyrabel — keeps the worksheet windows and the store in step:
// restores each window as it is built (or first shown), records every
// change, offers starting a sheet over (with undo) and opens the Progress
// window (F9).
#pragma once

#include "learner/windowwork.h"
#include "learner/workstore.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace ui {
class PageWindow;
}

namespace learner {

class ProgressWindow;

class WorkKeeper : public QObject {
    Q_OBJECT
public:
    // `worksheets` in the lesson book's order (the Progress window's order).
    WorkKeeper(WorkStore* store, ui::PageWindow* lessonBook, std::vector<ui::PageWindow*> worksheets,
               QObject* parent = nullptr);
    ~WorkKeeper() override;

    // Restores every worksheet now, building the ones not built yet.
    // Otherwise the kept work is read right after the lesson book's first
    // paint, when the windows built by then are restored; any other is
    // restored as it is built (its first showing, or whatever reads it first:
    // printing every sheet, checking, Progress) or first shown.
    void restoreAll();
    // True once nothing of `w` can show anything but the kept work: it is
    // restored, or the kept work has been read and `w` is not built yet (it
    // is restored as it is built).
    bool isRestored(ui::PageWindow* w) const;

    // Starts the sheet showing (or the whole worksheet) over, after asking;
    // false when the learner said no.
    bool startOver(ui::PageWindow* w, bool wholeWorksheet);
    // Undoes the last start over of `w`, if nothing changed since; true if it did.
    bool undoStartOver(ui::PageWindow* w);
    // Asks before starting over; tests answer instead of a message box.
    void setConfirm(std::function<bool(QWidget* window)> confirm) { confirm_ = std::move(confirm); }

    // Sheet `sheet` (from 1) of `w` now shows a practice sheet drawn from
    // `seed`, or with none the book's sheet again: from here on what is typed
    // on it is kept as the practice sheet's, apart from the book's.
    void practiceShown(ui::PageWindow* w, int sheet, std::optional<quint64> seed);
    // How a kept practice sheet is put back when its window is restored:
    // `show` draws it from its seed again (and says why when it cannot);
    // `generator` gives the version of the generator that draws the window's
    // sheets now. A sheet kept by another version is not drawn again, as its
    // seed would draw another sheet under the answers typed on it: the book's
    // sheet stays, and the learner is told once.
    using ShowPractice = std::function<void(ui::PageWindow*, int sheet, quint64 seed, QString* why)>;
    void setShowPractice(ShowPractice show, std::function<int(ui::PageWindow*)> generator)
    {
        showPractice_ = std::move(show);
        generatorOf_ = std::move(generator);
    }

    ProgressWindow* progressWindow();
    void showProgress();
    // The report as it shows.
    QString progressReport() const;

    static const char* const startOverQuestion;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        ui::PageWindow* window = nullptr;
        QString name;
        QString title;  // as designed: the window's own may say more while it shows practice
        Keyed keyed;
        WindowWork start;  // as designed, before anything was restored
        bool restored = false;
        std::optional<WindowWork> undo;  // what a start over cleared
        QSet<QString> undoChecked;       // and its sheets' "checked since" marks
    };
    Watched* watched(QObject* o);
    void restore(Watched& w);
    // The kept work read, and the windows built by now restored.
    void restoreBuilt();
    void watch(Watched& w);
    void noteChange(Watched& w);
    void apply(Watched& w, const Keyed& keyed, const WindowWork& work);
    QSet<int> startedSheets(const Watched& w) const;
    // The window as the store keeps it: the book's typing of a sheet that
    // shows practice stays as kept, the widgets' goes to the practice sheet.
    WindowWork snapshot(const Watched& w) const;
    // Tells, once, of the kept practice sheets that could not be brought back.
    void notBroughtBack(const Watched& w, int sheet, const QString& why);
    void tellNotBroughtBack();
    ShowPractice showPractice_;
    std::function<int(ui::PageWindow*)> generatorOf_;
    std::vector<std::pair<QString, QString>> notBroughtBack_;  // the sheet, and why
    QPointer<ui::PageWindow> notBroughtBackIn_;

    WorkStore* store_;
    ui::PageWindow* lessonBook_;
    std::vector<Watched> windows_;
    bool applying_ = false;
    bool restoreQueued_ = false;
    std::function<bool(QWidget*)> confirm_;
    QPointer<ProgressWindow> progress_;
};

}  // namespace learner

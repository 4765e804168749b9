// Corvalle Lyrabel — keeps the worksheet windows and the store in step:
// restores each window once it is built, records every change, offers
// starting a sheet over (with undo) and opens the Progress window (F9).
#pragma once

#include "learner/windowwork.h"
#include "learner/workstore.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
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

    // Restores every worksheet now (otherwise: right after the lesson book's
    // first paint, or when a worksheet is first shown, whichever is first).
    void restoreAll();
    bool isRestored(ui::PageWindow* w) const;

    // Starts the sheet showing (or the whole worksheet) over, after asking;
    // false when the learner said no.
    bool startOver(ui::PageWindow* w, bool wholeWorksheet);
    // Undoes the last start over of `w`, if nothing changed since; true if it did.
    bool undoStartOver(ui::PageWindow* w);
    // Asks before starting over; tests answer instead of a message box.
    void setConfirm(std::function<bool(QWidget* window)> confirm) { confirm_ = std::move(confirm); }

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
        Keyed keyed;
        WindowWork start;  // as designed, before anything was restored
        bool restored = false;
        std::optional<WindowWork> undo;  // what a start over cleared
        QSet<QString> undoChecked;       // and its sheets' "checked since" marks
    };
    Watched* watched(QObject* o);
    void restore(Watched& w);
    void watch(Watched& w);
    void noteChange(Watched& w);
    void apply(Watched& w, const Keyed& keyed, const WindowWork& work);
    QSet<int> startedSheets(const Watched& w) const;

    WorkStore* store_;
    ui::PageWindow* lessonBook_;
    std::vector<Watched> windows_;
    bool applying_ = false;
    bool restoreQueued_ = false;
    std::function<bool(QWidget*)> confirm_;
    QPointer<ProgressWindow> progress_;
};

}  // namespace learner

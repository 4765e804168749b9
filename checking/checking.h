// Corvalle Lyrabel — checking the learner's answers on request.
//
// Ctrl+Return (or "Check my answers" in the page's menu) checks the sheet that
// shows: every answer place gets a verdict from the music rules, a mark beside
// it (tick, cross or question mark), the rule's sentence as its tooltip and
// accessible description, and the "Your answers" window lists what to look at
// again. Editing a place takes its mark away; Esc takes them all away, and the
// page is then exactly as it was. Nothing typed or ticked is ever changed.
#pragma once

#include "workpages/answerplaces.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace ui {
class PageWindow;
}

namespace checking {

class WindowChecker;

// What one place asked and the verdict a check gave it.
struct PlaceVerdict {
    answers::Question question;
    answers::Verdict verdict = answers::Verdict::NotAnswered;
};

// The room: one checker per worksheet window.
class Checking : public QObject {
    Q_OBJECT
public:
    explicit Checking(QObject* parent = nullptr);
    ~Checking() override;

    // Adds checking to a worksheet window whose places are `places`.
    void attach(ui::PageWindow* window, workpages::AnswerPlaces places);

    // What a check found on the sheet that shows, for tests and for the kept work.
    struct Result {
        int right = 0, total = 0;
    };
    // Sheet `sheet` (from 1) of `window` now asks `places` (a practice sheet
    // drawn, or the book's sheet back); its marks are taken away.
    void replaceSheet(ui::PageWindow* window, int sheet, workpages::AnswerPlaces places);
    // The places `window` is checked against now.
    workpages::AnswerPlaces placesOf(ui::PageWindow* window) const;

    // Checks the sheet that shows in `window` (as Ctrl+Return does).
    Result check(ui::PageWindow* window);
    // Takes every mark of `window` away (as Esc does).
    void clear(ui::PageWindow* window);
    // The "Your answers" window of `window`, once a check has made it.
    QWidget* summary(ui::PageWindow* window) const;

signals:
    // After every check: the window's instance name, the sheet (1-based), how
    // many places are right and how many the sheet has.
    void sheetChecked(const QString& window, int sheet, int right, int total);
    // Before sheetChecked: what each checked place asked and its verdict, in Tab order.
    void placesChecked(const QString& window, int sheet, const std::vector<checking::PlaceVerdict>& verdicts);

private:
    WindowChecker* checkerOf(ui::PageWindow* window) const;
    std::vector<std::unique_ptr<WindowChecker>> checkers_;
};

}  // namespace checking

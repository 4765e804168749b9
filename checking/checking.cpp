// Corvalle Lyrabel — checking the learner's answers on request.
//
// Sections: marks · the "Your answers" window · one window's checker · the room
#include "checking/checking.h"

#include "language/language.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <tuple>

namespace checking {

using answers::Verdict;

namespace {

// ------------------------------------------------------------------------ marks

constexpr int markSize = 13;

// One mark: where it stands beside its place's first widget, and what it says.
struct Mark {
    // Guarded pointer to the place's first widget: if that widget is destroyed it reads as null,
    // and markRect and paintEvent then skip the mark.
    QPointer<QWidget> beside;
    Verdict verdict;
    bool leftOf = false;  // a row of tick boxes: left of the row's first box
};

// Draws a verdict's mark in a box: a white ground, then a tick (green), a
// cross (red) or a question mark (grey): shape and colour both tell it.
void paintMark(QPainter& p, const QRect& box, Verdict v) {
    // The state is saved and restored so that one mark's pen, brush and font do not carry over to
    // the next mark in paintEvent's loop.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::white);
    // The half-pixel inset puts the 1-pixel outline on pixel centres inside the box, so
    // antialiasing does not blur it across two pixels.
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // Shapes are drawn 3 pixels in from every side; a 13-pixel box leaves a 7×7 area for the tick
    // or cross.
    const QRectF in = QRectF(box).adjusted(3, 3, -3, -3);
    switch (v) {
    case Verdict::Right: {
        p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The tick starts at the middle of the left edge, drops to the bottom 40% of the way
        // across, then rises to the top right corner; with a 7-pixel-wide area the low point is
        // 2.8 pixels from the left.
        tick.moveTo(in.left(), in.center().y());
        tick.lineTo(in.left() + in.width() * 0.4, in.bottom());
        tick.lineTo(in.right(), in.top());
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case Verdict::Wrong:
        p.setPen(QPen(QColor(0xD0, 0x00, 0x00), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
        break;
    case Verdict::NotAnswered: {
        QFont f = p.font();
        // The question mark is sized to the box: 13 − 2 = 11 pixels for a mark of markSize.
        f.setPixelSize(box.height() - 2);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(QRectF(box), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    p.restore();
}

// Where a sheet's marks may stand: its page; for a window without sheets that
// scrolls its content, the whole content where it stands now (the window moves
// the layer with its content, so a layer the size of the view would leave
// places it scrolls to without their marks).
QRect coverOf(QWidget* page) {
    // A notebook page is not a PageWindow, so the cast fails and the page's own rect is returned;
    // the same happens for a PageWindow that does not scroll.
    auto* window = qobject_cast<ui::PageWindow*>(page);
    if (!window || !window->scrolls()) return page->rect();
    const QScrollBar* h = window->horizontalScrollBar();
    const QScrollBar* v = window->verticalScrollBar();
    // Each offset is the negated scroll value, or 0 when that bar is hidden; scrolled down by 120,
    // the layer's top sits at y = −120, level with the content's origin.
    const QPoint shift(h->isHidden() ? 0 : -h->value(), v->isHidden() ? 0 : -v->value());
    // The layer is at least the window's size, so content smaller than the view is still fully
    // covered.
    return {shift, window->clientExtent().expandedTo(window->size())};
}

// A layer over one sheet (or the window without sheets) that only paints the
// marks; the page beneath is untouched, and the mouse goes through it.
class MarkLayer : public QWidget {
public:
    explicit MarkLayer(QWidget* page) : QWidget(page) {
        // Mouse events pass through to the widgets beneath, so the learner can still click and
        // type in every place.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("answerMarks"));
        setAccessibleName(QCoreApplication::translate("answers", "Answer marks"));
        // The layer watches its page for resizes; see eventFilter.
        page->installEventFilter(this);
        setGeometry(coverOf(page));
    }

    // Keyed by the place's index in the checker's list, so a re-check of the same place overwrites
    // its mark instead of adding a second one.
    std::map<int, Mark> marks;  // by place index

    // Where a mark stands: right of its place, or above its right end where
    // the page has no room on the right; never over the place itself.
    QRect markRect(const Mark& m) const {
        // A mark whose widget is gone has no rectangle.
        if (!m.beside) return {};
        // In the layer's own coordinates: a window that scrolls moves the layer with the page.
        const QRect r(m.beside->mapTo(parentWidget(), QPoint(0, 0)) - pos(), m.beside->size());
        // Left of a row: a 1-pixel gap, centred vertically; for a row at x = 40 with height 21 the
        // mark stands at x = 26, 4 pixels below the row's top.
        if (m.leftOf) return {r.left() - markSize - 1, r.top() + (r.height() - markSize) / 2, markSize, markSize};
        // To the right, with a 2-pixel gap, only when the whole mark still fits inside the layer's
        // width.
        if (r.right() + 2 + markSize <= width()) return {r.right() + 2, r.top(), markSize, markSize};
        // Otherwise the mark is right-aligned with the place's right edge, 1 pixel above it; a
        // place with right edge 300 and top 50 gets a mark at x = 288, y = 36.
        return {r.right() - markSize + 1, r.top() - markSize - 1, markSize, markSize};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The layer is re-fitted whenever its page resizes; returning false lets the page handle
        // the resize as usual.
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(coverOf(parentWidget()));
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Only marks whose widget still exists and is visible are painted, so widgets that are
        // hidden or destroyed leave no stray marks.
        for (const auto& [index, mark] : marks)
            if (mark.beside && mark.beside->isVisible()) paintMark(p, markRect(mark), mark.verdict);
    }
};

// ------------------------------------------------------ the "Your answers" window

class AnswersWindow : public QDialog {
public:
    // Parented to the worksheet, so Qt deletes the dialog together with the worksheet.
    explicit AnswersWindow(QWidget* worksheet) : QDialog(worksheet) {
        setWindowTitle(QCoreApplication::translate("answers", "Your answers"));
        setObjectName(QStringLiteral("yourAnswers"));
        // Non-modal: the learner can go on working in the worksheet while the list stays open.
        setModal(false);
        setAccessibleName(QCoreApplication::translate("answers", "Your answers"));
        auto* layout = new QVBoxLayout(this);
        count_ = new QLabel(this);
        count_->setObjectName(QStringLiteral("answersCount"));
        list_ = new QListWidget(this);
        list_->setObjectName(QStringLiteral("answersList"));
        list_->setAccessibleName(QCoreApplication::translate("answers", "Places to look at again"));
        list_->setWordWrap(true);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        layout->addWidget(count_);
        layout->addWidget(list_);
        layout->addWidget(buttons);
        // Close only hides the dialog; the checker keeps it in summary_ and refills it on the next
        // check.
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        resize(420, 300);
    }

    // Left public so that WindowChecker fills the label and the list directly.
    QLabel* count_;
    QListWidget* list_;
};

QString placeName(const workpages::AnswerPlace& place, QWidget* first) {
    // A row of scale ticks has no single widget to name it, so it is called by its start key,
    // translated into the current language, together with its sheet number.
    if (const auto* scale = std::get_if<answers::ScaleTicks>(&place.question))
        return QCoreApplication::translate("answers", "Scale of %1, sheet %2")
            .arg(QString::fromStdString(naming::fromEnglish(language::current(), scale->first)))
            .arg(place.sheet);
    const QString said = first ? first->accessibleName() : QString();
    // Only places whose widgets were all found reach this point, so elements holds at least one
    // name; the first element's name is the fallback when the widget has no accessible name.
    return said.isEmpty() ? QString::fromStdString(place.elements.front()) : said;
}

}  // namespace

// -------------------------------------------------------- one window's checker

class WindowChecker : public QObject {
public:
    // Every shortcut and the menu entry are parented to the worksheet window, so they live exactly
    // as long as it does and act only inside it.
    WindowChecker(Checking* room, ui::PageWindow* window, workpages::AnswerPlaces places)
        : room_(room), window_(window), places_(std::move(places)) {
        // Both Ctrl+Return and the keypad's Ctrl+Enter run a check.
        auto* check = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), window, [this] { checkShown(); });
        check->setContext(Qt::WindowShortcut);
        auto* checkEnter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), window, [this] { checkShown(); });
        checkEnter->setContext(Qt::WindowShortcut);
        // Kept as a member so that unmark and clearAll can switch Esc on and off as marks come and
        // go.
        escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), window, [this] { clearAll(); });
        escape_->setEnabled(false);  // Esc is left alone until there are marks
        // F8 and Shift+F8 move focus among the places that still need attention; see moveFocus.
        new QShortcut(QKeySequence(Qt::Key_F8), window, [this] { moveFocus(1); });
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), window, [this] { moveFocus(-1); });
        QAction* menuEntry = window->pageMenu()->addAction(QCoreApplication::translate("answers", "Check my answers"));
        // The key shows in the menu; the window's own shortcut does the work.
        menuEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
        // With a window-wide context, the action and the QShortcut would share one key sequence,
        // and Qt treats such an ambiguous shortcut as firing neither of them.
        menuEntry->setShortcutContext(Qt::WidgetShortcut);
        connect(menuEntry, &QAction::triggered, this, [this] { checkShown(); });
        // Watches the window for Hide; see eventFilter.
        window->installEventFilter(this);
    }

    ui::PageWindow* window() const { return window_; }
    QWidget* summary() const { return summary_; }

    Checking::Result checkShown() {
        window_->complete();
        const int sheet = shownSheet();
        QWidget* page = pageOf(sheet);
        // A reference into the map, so a newly made layer is stored right away; each sheet gets a
        // single layer, made on its first check and kept afterwards.
        MarkLayer*& layer = layers_[sheet];
        if (!layer) layer = new MarkLayer(page);
        Checking::Result result;
        std::vector<int> toLookAt;
        std::vector<PlaceVerdict> verdicts;
        // Walks every place in list order, so marks, verdicts and the look-at list follow that
        // order.
        for (std::size_t i = 0; i < places_.size(); ++i) {
            const workpages::AnswerPlace& place = places_[i];
            if (place.sheet != sheet) continue;
            const std::vector<QWidget*> widgets = widgetsOf(place);
            // A place with any widget missing gets no verdict and no mark, and it does not count
            // toward total.
            if (widgets.empty()) continue;
            const answers::Judgement j = judge(place, widgets);
            ++result.total;
            verdicts.push_back({place.question, j.verdict});
            // Both Wrong and NotAnswered put the place on the look-at list.
            if (j.verdict == Verdict::Right) ++result.right;
            else toLookAt.push_back(static_cast<int>(i));
            describe(static_cast<int>(i), widgets, j);
            // The mark goes beside the first widget; for tick boxes it stands left of the row.
            layer->marks[static_cast<int>(i)] = {widgets.front(), j.verdict,
                                                 std::holds_alternative<answers::ScaleTicks>(place.question)};
            watch(static_cast<int>(i), widgets);
        }
        // The geometry is recomputed because the page may have scrolled or resized since the layer
        // was made.
        layer->setGeometry(coverOf(page));
        layer->show();
        // Raised above every widget of the page; in a scrolling window it is then lowered just
        // beneath the scroll bar.
        layer->raise();
        if (auto* window = qobject_cast<ui::PageWindow*>(page); window && window->scrolls())
            layer->stackUnder(window->horizontalScrollBar());  // marks never over the scroll bars
        layer->update();
        escape_->setEnabled(true);
        showSummary(sheet, result, toLookAt);
        const QString instance = QString::fromStdString(window_->instance());
        // placesChecked goes out before sheetChecked, with one verdict per counted place.
        emit room_->placesChecked(instance, sheet, verdicts);
        emit room_->sheetChecked(instance, sheet, result.right, result.total);
        return result;
    }

    // The indices are copied first because unmark erases from the same map; erasing while
    // iterating over it would invalidate the loop.
    void clearAll() {
        for (auto& [sheet, layer] : layers_) {
            if (!layer) continue;
            std::vector<int> indices;
            for (const auto& [index, mark] : layer->marks) indices.push_back(index);
            for (int index : indices) unmark(index);
            // Layers are hidden, not deleted, and are shown again by the next check.
            layer->hide();
        }
        if (summary_) summary_->close();
        // Esc is switched off here too, for the case where there were no marks and unmark never
        // ran.
        escape_->setEnabled(false);
    }

    // A sheet's content changed (a practice sheet, or the book's back): its
    // places are `sheetPlaces` from now on. Every mark goes first, since it
    // spoke of the old questions.
    void replaceSheet(int sheet, workpages::AnswerPlaces sheetPlaces) {
        // Marks, saved tooltips and sentences are keyed by place index, and rebuilding the list
        // shifts those indices, so everything is cleared first.
        clearAll();
        workpages::AnswerPlaces next;
        bool added = false;
        // The new places go in just before the first place of a later sheet, which keeps the list
        // ordered by sheet; with sheets 1, 1, 3, replacing sheet 2 gives 1, 1, the new places,
        // then 3.
        for (workpages::AnswerPlace& p : places_) {
            if (p.sheet == sheet) continue;
            if (!added && p.sheet > sheet) {
                for (workpages::AnswerPlace& q : sheetPlaces) next.push_back(std::move(q));
                added = true;
            }
            next.push_back(std::move(p));
        }
        // If no later sheet exists, the new places go at the end.
        if (!added)
            for (workpages::AnswerPlace& q : sheetPlaces) next.push_back(std::move(q));
        places_ = std::move(next);
        // The widget cache is keyed by index as well, so it must go too.
        found_.clear();
    }

    const workpages::AnswerPlaces& places() const { return places_; }

protected:
    // A worksheet closed (hidden) takes its "Your answers" window with it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returns false so the window still handles its own hide.
        if (watched == window_ && event->type() == QEvent::Hide && summary_) summary_->close();
        return false;
    }

private:
    int shownSheet() const {
        // The page number is 1-based; a window without a notebook named "Sheets" counts as sheet
        // 1.
        if (auto* sheets = window_->findChild<ui::Notebook*>(QStringLiteral("Sheets"))) return sheets->currentIndex() + 1;
        return 1;
    }

    QWidget* pageOf(int sheet) const {
        // The 1-based sheet number becomes the notebook's 0-based page index.
        if (auto* sheets = window_->findChild<ui::Notebook*>(QStringLiteral("Sheets"))) return sheets->page(sheet - 1);
        return window_;
    }

    // The widgets of a place, found by name once (pages are built by then).
    std::vector<QWidget*> widgetsOf(const workpages::AnswerPlace& place) const {
        // The index comes from the place's address, so place must be an element of places_ itself,
        // never a copy; every caller passes places_[i].
        const auto index = static_cast<int>(&place - places_.data());
        auto& found = found_[index];
        std::vector<QWidget*> widgets;
        for (const QPointer<QWidget>& w : found)
            if (w) widgets.push_back(w);
        // The cache is used only while every widget it holds still exists; if one has been
        // destroyed, the places are looked up again.
        if (!found.empty() && widgets.size() == place.elements.size()) return widgets;
        widgets.clear();
        found.clear();
        QWidget* page = pageOf(place.sheet);
        for (const std::string& name : place.elements)
            if (auto* w = page->findChild<QWidget*>(QString::fromStdString(name))) widgets.push_back(w);
        // If any name is missing, the result is empty and the cache stays empty, so the next call
        // searches again.
        if (widgets.size() != place.elements.size()) return {};
        found.assign(widgets.begin(), widgets.end());
        return widgets;
    }

    static answers::Judgement judge(const workpages::AnswerPlace& place, const std::vector<QWidget*>& widgets) {
        if (const auto* scale = std::get_if<answers::ScaleTicks>(&place.question)) {
            std::vector<bool> ticked;
            // A widget that is not a button counts as an unticked box.
            for (QWidget* w : widgets) {
                auto* box = qobject_cast<QAbstractButton*>(w);
                ticked.push_back(box && box->isChecked());
            }
            // English keeps the plain English rules; any other language gets sentences built from
            // messages.
            if (language::current() == naming::Language::English) return answers::judgeTicks(*scale, ticked);
            return answers::judgeTicks(*scale, ticked, language::current());
        }
        auto* field = qobject_cast<ui::EditField*>(widgets.front());
        // A first widget that is not an edit field yields NotAnswered with no sentence.
        if (!field) return {Verdict::NotAnswered, {}};
        // Only what a sensible answer could hold is converted; the rest is judged by its length.
        const QString text = field->text();
        // Text longer than answers::longestAnswer is passed on as longestAnswer + 1 copies of 'x';
        // answers::judge then rejects it on length alone, so a huge paste is never converted in
        // full.
        const std::string typed = text.size() > static_cast<qsizetype>(answers::longestAnswer)
                                      ? std::string(answers::longestAnswer + 1, 'x')
                                      : text.toStdString();
        // English is said as the book has always said it; other languages in their own words and names.
        if (language::current() == naming::Language::English) return answers::judge(place.question, typed);
        return answers::judge(place.question, typed, language::current());
    }

    // Tooltip and description say the verdict and the rule; what was there before comes back with unmark().
    void describe(int index, const std::vector<QWidget*>& widgets, const answers::Judgement& j) {
        const QString said = language::said(j);
        auto& saved = saved_[index];
        for (QWidget* w : widgets) {
            // The original tooltip and description are saved only the first time a widget is
            // marked, so a re-check does not save the checker's own sentence as the "before"
            // value.
            const bool known = std::any_of(saved.begin(), saved.end(), [w](const auto& s) { return std::get<0>(s) == w; });
            if (!known) saved.emplace_back(w, w->toolTip(), w->accessibleDescription());
            w->setToolTip(said);
            w->setAccessibleDescription(said);
        }
        // The sentence is kept for the summary list.
        sentences_[index] = said;
    }

    // Editing a place takes its mark away.
    void watch(int index, const std::vector<QWidget*>& widgets) {
        // Used as a set: the signals are connected once per index, so repeated checks do not stack
        // duplicate connections.
        if (watched_.count(index)) return;
        watched_.insert({index, true});
        for (QWidget* w : widgets) {
            if (auto* field = qobject_cast<ui::EditField*>(w))
                connect(field, &ui::EditField::textChanged, this, [this, index] { unmark(index); });
            else if (auto* box = qobject_cast<QAbstractButton*>(w))
                connect(box, &QAbstractButton::toggled, this, [this, index] { unmark(index); });
        }
    }

    void unmark(int index) {
        for (auto& [sheet, layer] : layers_)
            if (layer && layer->marks.erase(index)) layer->update();
        if (auto found = saved_.find(index); found != saved_.end()) {
            // Restores what describe saved, skipping widgets that have been destroyed.
            for (auto& [w, tip, description] : found->second)
                if (w) {
                    w->setToolTip(tip);
                    w->setAccessibleDescription(description);
                }
            saved_.erase(found);
        }
        sentences_.erase(index);
        bool any = false;
        // Esc stays on only while some layer still holds a mark.
        for (auto& [sheet, layer] : layers_) any = any || (layer && !layer->marks.empty());
        escape_->setEnabled(any);
    }

    // The next (1) or previous (-1) place of the shown sheet marked wrong or not answered.
    void moveFocus(int step) {
        const int sheet = shownSheet();
        // count is checked first, because operator[] would add an empty entry for a sheet that was
        // never checked.
        const MarkLayer* layer = layers_.count(sheet) ? layers_[sheet] : nullptr;
        if (!layer) return;
        std::vector<int> open;
        for (const auto& [index, mark] : layer->marks)
            if (mark.verdict != Verdict::Right) open.push_back(index);
        if (open.empty()) return;
        int current = -1;
        // current becomes the open place that owns the focused widget, if there is one.
        if (QWidget* focus = QApplication::focusWidget())
            for (int index : open)
                for (QWidget* w : widgetsOf(places_[static_cast<std::size_t>(index)]))
                    if (w == focus) current = index;
        int next = open.front();
        // When focus is in no open place, F8 goes to the first open place and Shift+F8 to the
        // last.
        if (current < 0) next = step > 0 ? open.front() : open.back();
        else {
            const auto at = std::find(open.begin(), open.end(), current) - open.begin();
            const auto n = static_cast<std::ptrdiff_t>(open.size());
            // The step wraps in both directions; with open places {2, 5, 9}, Shift+F8 from place 2
            // gives ((0 − 1) % 3 + 3) % 3 = 2, which is place 9.
            next = open[static_cast<std::size_t>(((at + step) % n + n) % n)];
        }
        focusPlace(next);
    }

    void focusPlace(int index) {
        const std::vector<QWidget*> widgets = widgetsOf(places_[static_cast<std::size_t>(index)]);
        if (widgets.empty()) return;
        // The worksheet is activated first, because F8 may come from the summary dialog.
        window_->activateWindow();
        window_->ensureVisible(widgets.front());
        widgets.front()->setFocus(Qt::OtherFocusReason);
    }

    // First shown beside the worksheet where the screen has room, so that it covers no marks.
    void placeBeside(QWidget* summary) const {
        // The dialog goes 8 pixels right of the worksheet if it fits on the screen, otherwise 8
        // pixels left of it; if neither fits, it stays where it is. Its top is never placed above
        // the screen's available area.
        const QRect frame = window_->frameGeometry();
        const QScreen* screen = window_->screen();
        if (!screen) return;
        const QRect room = screen->availableGeometry();
        const QSize size = summary->frameGeometry().size();
        // For example, a worksheet whose right edge is at 900, a 436-pixel-wide dialog and a
        // screen ending at 1919: 900 + 8 + 436 = 1344 fits, so the dialog moves to x = 908.
        if (frame.right() + 8 + size.width() <= room.right())
            summary->move(frame.right() + 8, std::max(room.top(), frame.top()));
        else if (frame.left() - 8 - size.width() >= room.left())
            summary->move(frame.left() - 8 - size.width(), std::max(room.top(), frame.top()));
    }

    void showSummary(int sheet, const Checking::Result& result, const std::vector<int>& toLookAt) {
        // Created on the first check only and reused afterwards, so the shortcuts and the signal
        // connection are made once.
        if (!summary_) {
            summary_ = new AnswersWindow(window_);
            connect(summary_->list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
                focusPlace(item->data(Qt::UserRole).toInt());
            });
            // The same F8 keys work while the summary has focus, since the worksheet's shortcuts
            // are limited to the worksheet window.
            new QShortcut(QKeySequence(Qt::Key_F8), summary_, [this] { moveFocus(1); });
            new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), summary_, [this] { moveFocus(-1); });
        }
        const QString count = QCoreApplication::translate("answers", "%1 of %2 right").arg(result.right).arg(result.total);
        summary_->count_->setText(count);
        summary_->list_->clear();
        for (int index : toLookAt) {
            const workpages::AnswerPlace& place = places_[static_cast<std::size_t>(index)];
            const std::vector<QWidget*> widgets = widgetsOf(place);
            auto* item = new QListWidgetItem(placeName(place, widgets.empty() ? nullptr : widgets.front()) +
                                             QStringLiteral(" — ") + sentences_[index]);
            // The place index is stored in the item, so activating a row focuses that place.
            item->setData(Qt::UserRole, index);
            summary_->list_->addItem(item);
        }
        // The first row is made current so that the keyboard starts on it.
        if (summary_->list_->count() > 0) summary_->list_->setCurrentRow(0);
        summary_->setWindowTitle(QCoreApplication::translate("answers", "Your answers"));
        const QString description = count + (toLookAt.empty() ? QStringLiteral(".") :
                                             QCoreApplication::translate("answers", ". %1 to look at again.").arg(toLookAt.size()));
        summary_->setAccessibleDescription(QCoreApplication::translate("answers", "Sheet %1: ").arg(sheet) + description);
        summary_->list_->setAccessibleDescription(description);
        // Placed beside the worksheet only the first time it opens; after that the position the
        // learner chose is kept.
        if (!summary_->isVisible() && !placed_) {
            placeBeside(summary_);
            placed_ = true;
        }
        summary_->show();
        summary_->raise();
        summary_->activateWindow();
        summary_->list_->setFocus(Qt::OtherFocusReason);
        // Screen readers hear the summary as it opens.
        QAccessibleEvent alert(summary_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

    Checking* room_;
    ui::PageWindow* window_;
    workpages::AnswerPlaces places_;
    // Layers by 1-based sheet number; each is a child of its page.
    std::map<int, MarkLayer*> layers_;  // by sheet
    // Per place index, each widget's tooltip and accessible description from before its first
    // mark.
    std::map<int, std::vector<std::tuple<QPointer<QWidget>, QString, QString>>> saved_;  // tooltip, description before
    // Per place index, the sentence shown in the tooltip and listed in the summary.
    std::map<int, QString> sentences_;
    // Mutable because widgetsOf, though const, fills this cache.
    mutable std::map<int, std::vector<QPointer<QWidget>>> found_;  // widgets by place
    // Used as a set of place indices whose widgets have been connected.
    std::map<int, bool> watched_;
    QShortcut* escape_ = nullptr;
    AnswersWindow* summary_ = nullptr;
    // True once the summary has been placed beside the worksheet.
    bool placed_ = false;
};

// -------------------------------------------------------------------- the room

Checking::Checking(QObject* parent) : QObject(parent) {}
Checking::~Checking() = default;

void Checking::attach(ui::PageWindow* window, workpages::AnswerPlaces places) {
    // A null window or an empty place list gets no checker, so every later call for that window
    // does nothing.
    if (!window || places.empty()) return;
    checkers_.push_back(std::make_unique<WindowChecker>(this, window, std::move(places)));
}

WindowChecker* Checking::checkerOf(ui::PageWindow* window) const {
    // A linear search; the first checker attached to the window is used.
    for (const auto& c : checkers_)
        if (c->window() == window) return c.get();
    return nullptr;
}

void Checking::replaceSheet(ui::PageWindow* window, int sheet, workpages::AnswerPlaces places) {
    // A window without a checker is ignored.
    if (WindowChecker* c = checkerOf(window)) c->replaceSheet(sheet, std::move(places));
}

workpages::AnswerPlaces Checking::placesOf(ui::PageWindow* window) const {
    WindowChecker* c = checkerOf(window);
    // Returns a copy of the places.
    return c ? c->places() : workpages::AnswerPlaces{};
}

Checking::Result Checking::check(ui::PageWindow* window) {
    WindowChecker* c = checkerOf(window);
    // A window without a checker gives a zero Result and emits no signals.
    return c ? c->checkShown() : Result{};
}

void Checking::clear(ui::PageWindow* window) {
    if (WindowChecker* c = checkerOf(window)) c->clearAll();
}

QWidget* Checking::summary(ui::PageWindow* window) const {
    WindowChecker* c = checkerOf(window);
    return c ? c->summary() : nullptr;
}

}  // namespace checking

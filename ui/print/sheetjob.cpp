// Corvalle Lyrabel — several worksheet sheets printed as one job.
#include "ui/print/sheetjob.h"

#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"
#include "ui/print/sheetrender.h"
#include "ui/print/snapshot.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>

namespace ui {

namespace {

// Eats focus events while a sheet is switched to and back, and puts the
// focus back where it was: a page being hidden would otherwise move the focus
// off a field on it, and the field would drop the learner's selection.
class FocusKept : public QObject {
public:
    explicit FocusKept(PageWindow* window)
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window)
            focus_ = focus;
        qApp->installEventFilter(this);
    }
    ~FocusKept() override
    {
        if (focus_ && QApplication::focusWidget() != focus_)
            focus_->setFocus(Qt::OtherFocusReason);
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    }

private:
    QPointer<QWidget> focus_;
};

// Selects a sheet and the answer keys' tabs for one page, and puts back on
// leaving what the window showed, so printing changes nothing the learner sees.
class SheetShown {
public:
    SheetShown(PageWindow* window, int sheet, AnswerKeys keys) : focus_(window)
    {
        sheets_ = window->element<Notebook>(QStringLiteral("Sheets"));
        if (sheets_) {
            sheetWas_ = sheets_->currentIndex();
            if (sheet >= 0 && sheet < sheets_->pageCount())
                sheets_->select(sheet);
        }
        for (Notebook* key : window->findChildren<Notebook*>(QStringLiteral("AnswerKey"))) {
            keysWere_.push_back({key, key->currentIndex()});
            if (keys != AnswerKeys::AsShown)
                key->select(keys == AnswerKeys::Uncovered ? 1 : 0);
        }
    }
    ~SheetShown()
    {
        for (const auto& [key, index] : keysWere_)
            key->select(index);
        if (sheets_)
            sheets_->select(sheetWas_);
    }
    SheetShown(const SheetShown&) = delete;
    SheetShown& operator=(const SheetShown&) = delete;

private:
    FocusKept focus_;  // destroyed last: the sheet is back before the focus is
    Notebook* sheets_ = nullptr;
    int sheetWas_ = 0;
    std::vector<std::pair<Notebook*, int>> keysWere_;
};

}  // namespace

std::vector<SheetRef> everySheet(const std::vector<PageWindow*>& windows)
{
    std::vector<SheetRef> out;
    for (PageWindow* w : windows)
        for (int s = 0; s < sheetCount(w); ++s)
            out.push_back({w, s});
    return out;
}

QString bookletTitle(AnswerKeys keys)
{
    return keys == AnswerKeys::Uncovered ? QStringLiteral("Corvalle Lyrabel answer keys")
                                         : QStringLiteral("Corvalle Lyrabel worksheets");
}

void paintSheets(QPrinter& printer, QPainter& painter, const std::vector<SheetRef>& sheets, AnswerKeys keys,
                 const std::function<void(const SheetRef&, std::size_t index)>& prepare)
{
    bool first = true;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const SheetRef& ref = sheets[i];
        if (!first && !printer.newPage())
            throw PrintError(printerNotValid);
        first = false;
        if (prepare)
            prepare(ref, i);
        SheetShown shown(ref.window, ref.sheet, keys);
        paintClient(painter, ref.window, printedRect(ref.window, ref.window->size(), printer));
        if (printer.printerState() == QPrinter::Error)
            throw PrintError(printerNotValid);
    }
}

}  // namespace ui

// Corvalle Lyrabel — print preview of a worksheet.
#include "ui/print/printpreview.h"

#include "ui/print/sheetjob.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>

#include <algorithm>
#include <memory>

namespace ui {

namespace {

// What the option row offers, in its order.
constexpr AnswerKeys keyChoices[] = {AnswerKeys::AsShown, AnswerKeys::Covered, AnswerKeys::Uncovered};

}  // namespace

void installPrintPreview(PageWindow* window, WorksheetList allWorksheets)
{
    auto* shortcut = new QShortcut(QKeySequence::Print, window);
    QObject::connect(shortcut, &QShortcut::activated, window,
                     [window, all = std::move(allWorksheets)] { openPrintPreview(window, all()); });
}

void openPrintPreview(PageWindow* window, const std::vector<PageWindow*>& allWorksheets)
{
    // The default printer when there is one; else Qt's PDF output, so the
    // preview works on a desktop with no printer set.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(false);
    printer->setCreator(QString::fromUtf8(applicationTitle));

    QPrintPreviewDialog dialog(printer.get(), window);
    dialog.setObjectName(QStringLiteral("printPreview"));

    auto* row = new QWidget(&dialog);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 0);
    auto* which = new QComboBox(row);
    which->setObjectName(QStringLiteral("printWhich"));
    which->addItems({QStringLiteral("This sheet"), QStringLiteral("Every sheet of every worksheet")});
    auto* keys = new QComboBox(row);
    keys->setObjectName(QStringLiteral("printAnswerKeys"));
    keys->addItems({QStringLiteral("Answer keys as shown"), QStringLiteral("Answer keys covered (learner's copy)"),
                    QStringLiteral("Answer keys uncovered (teacher's copy)")});
    auto* print = new QLabel(QStringLiteral("&Print:"), row);
    print->setBuddy(which);
    layout->addWidget(print);
    layout->addWidget(which);
    layout->addWidget(keys);
    layout->addStretch(1);
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout()))
        box->insertWidget(0, row);  // above the preview, below the tool bar
    else
        row->hide();

    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (preview) {
        QObject::connect(which, &QComboBox::currentIndexChanged, preview, &QPrintPreviewWidget::updatePreview);
        QObject::connect(keys, &QComboBox::currentIndexChanged, preview, &QPrintPreviewWidget::updatePreview);
    }

    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        const AnswerKeys chosen = keyChoices[std::clamp(keys->currentIndex(), 0, 2)];
        const std::vector<SheetRef> sheets = which->currentIndex() == 1 ? everySheet(allWorksheets)
                                                                       : std::vector<SheetRef>{{window, -1}};
        target->setDocName(bookletTitle(chosen));
        QPainter painter;
        if (!painter.begin(target)) {
            reportError(&dialog, QString::fromUtf8(printerNotValid));
            return;
        }
        try {
            paintSheets(*target, painter, sheets, chosen);
        } catch (const PrintError& e) {
            painter.end();  // the job is ended before the error is shown
            reportError(&dialog, QString::fromUtf8(e.what()));
            return;
        }
        if (!painter.end() || target->printerState() == QPrinter::Error)
            reportError(&dialog, QString::fromUtf8(printerNotValid));
    });
    dialog.exec();
}

}  // namespace ui

// Corvalle Lyrabel — print preview of a worksheet.
#include "ui/print/printpreview.h"

#include "ui/print/sheetjob.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <exception>
#include <memory>

namespace ui {

namespace {

// What the option row offers, in its order.
constexpr AnswerKeys keyChoices[] = {AnswerKeys::AsShown, AnswerKeys::Covered, AnswerKeys::Uncovered};

}  // namespace

// Builds a printer and a modal preview dialog, adds a row of options above the preview, and
// repaints on every `paintRequested`; the dialog's lambda reads the row's widgets each time, so
// the preview always follows their current choices.
void openPrintPreview(PageWindow* window, const std::vector<PageWindow*>& allWorksheets)
{
    // The default printer when there is one; else Qt's PDF output, so the
    // preview works on a desktop with no printer set.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    auto printer = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(false);
    printer->setCreator(QString::fromUtf8(applicationTitle));

    // The dialog is given the printer but does not own it; `printer` is declared first, so it is
    // destroyed after `dialog` and outlives every paint.
    QPrintPreviewDialog dialog(printer.get(), window);
    dialog.setObjectName(QStringLiteral("printPreview"));

    auto* row = new QWidget(&dialog);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 4, 6, 0);
    auto* which = new QComboBox(row);
    which->setObjectName(QStringLiteral("printWhich"));
    // The order of these items is the index the paint handler tests: 0 is this sheet, 1 is every
    // sheet, and 2 exists only when new practice sets are added below.
    which->addItems({QCoreApplication::translate("print", "This sheet"), QCoreApplication::translate("print", "Every sheet of every worksheet")});
    auto* keys = new QComboBox(row);
    keys->setObjectName(QStringLiteral("printAnswerKeys"));
    keys->addItems({QCoreApplication::translate("print", "Answer keys as shown"), QCoreApplication::translate("print", "Answer keys covered (learner's copy)"),
                    QCoreApplication::translate("print", "Answer keys uncovered (teacher's copy)")});
    auto* print = new QLabel(QCoreApplication::translate("print", "&Print:"), row);
    print->setBuddy(which);
    layout->addWidget(print);
    layout->addWidget(which);
    // New sets of practice sheets, when something offers them: how many and from which seed.
    const SheetSets& sets = offeredSheetSets();
    QSpinBox* count = nullptr;
    QLineEdit* seed = nullptr;
    // Both `prepare` and `windows` are needed; otherwise `count` and `seed` stay null, and the
    // paint handler checks `count` before it trusts index 2.
    if (sets.prepare && sets.windows) {
        which->addItem(QCoreApplication::translate("print", "New practice sets"));
        count = new QSpinBox(row);
        count->setObjectName(QStringLiteral("printSets"));
        // The lowest value is 1, so `count->value()` is never zero when it later divides the
        // number of sheets.
        count->setRange(1, sets.largestCount);
        count->setSuffix(QCoreApplication::translate("print", " sets"));
        count->setAccessibleName(QCoreApplication::translate("print", "Number of practice sets"));
        seed = new QLineEdit(QString::number(sets.newSeed ? sets.newSeed() : 0), row);
        seed->setObjectName(QStringLiteral("printSeed"));
        seed->setAccessibleName(QCoreApplication::translate("print", "Seed of the practice sets"));
        seed->setToolTip(QCoreApplication::translate("print", "The same seed prints the same sets: print the learners' copies, then the keys."));
        // At most 16 digits always fits in `std::uint64_t`; the paint handler still clamps the
        // number to `largestSeed`.
        seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,16}")), seed));
        auto* seedLabel = new QLabel(QCoreApplication::translate("print", "&Seed:"), row);
        seedLabel->setBuddy(seed);
        layout->addWidget(count);
        layout->addWidget(seedLabel);
        layout->addWidget(seed);
        auto showSets = [which, count, seed, seedLabel] {
            const bool on = which->currentIndex() == 2;
            count->setVisible(on);
            seed->setVisible(on);
            seedLabel->setVisible(on);
        };
        // Called once so the set widgets start hidden unless index 2 is already chosen.
        showSets();
        QObject::connect(which, &QComboBox::currentIndexChanged, row, showSets);
    }
    layout->addWidget(keys);
    layout->addStretch(1);
    // When the dialog's layout is not a box layout, the row is hidden and every choice stays at
    // index 0.
    if (auto* box = qobject_cast<QBoxLayout*>(dialog.layout()))
        box->insertWidget(0, row);  // above the preview, below the tool bar
    else
        row->hide();

    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (preview) {
        // Each change of choice repaints through `paintRequested`; the seed does so only when its
        // editing is finished, not on every keystroke.
        QObject::connect(which, &QComboBox::currentIndexChanged, preview, &QPrintPreviewWidget::updatePreview);
        QObject::connect(keys, &QComboBox::currentIndexChanged, preview, &QPrintPreviewWidget::updatePreview);
        if (count) {
            QObject::connect(count, &QSpinBox::valueChanged, preview, &QPrintPreviewWidget::updatePreview);
            QObject::connect(seed, &QLineEdit::editingFinished, preview, &QPrintPreviewWidget::updatePreview);
        }
    }

    // Capturing by reference is valid because `dialog.exec()` returns before this function does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        // Clamping turns an index of -1 (no current item) into the first choice, `AsShown`.
        const AnswerKeys chosen = keyChoices[std::clamp(keys->currentIndex(), 0, 2)];
        const bool newSets = count && which->currentIndex() == 2;
        std::vector<SheetRef> sheets = which->currentIndex() == 1 ? everySheet(allWorksheets)
                                                                 : std::vector<SheetRef>{{window, -1}};
        target->setDocName(bookletTitle(chosen));
        std::uint64_t setSeed = 0;
        if (newSets) {
            // For example, 3 sheets and 4 sets give 12 references, one set after another.
            const std::vector<SheetRef> one = everySheet(sets.windows());
            sheets.clear();
            for (int set = 0; set < count->value(); ++set)
                sheets.insert(sheets.end(), one.begin(), one.end());
            // Text that does not parse gives 0; the clamped value is written back, so the field
            // shows the seed that was actually used.
            setSeed = std::min<std::uint64_t>(seed->text().toULongLong(), sets.largestSeed);
            seed->setText(QString::number(setSeed));
            target->setDocName(bookletTitle(chosen) + QStringLiteral(", practice sets, seed %1").arg(setSeed));
        }
        // With 3 sheets per set, sheet index 7 belongs to set 7 / 3 + 1 = 3; sets are counted from
        // 1.
        const std::size_t perSet = newSets ? sheets.size() / static_cast<std::size_t>(count->value()) : 1;
        // Every new sheet is drawn once before the job starts: a job, once
        // begun, is sent when it ends, and must not end half printed.
        if (newSets && sets.check) {
            try {
                for (std::size_t i = 0; i < sheets.size(); ++i)
                    sets.check(sheets[i], static_cast<int>(i / perSet) + 1, setSeed);
            } catch (const std::exception& e) {
                // The preview (Qt records it as pictures) shows one empty
                // page rather than what it showed before; a printer gets nothing.
                if (target->paintEngine() && target->paintEngine()->type() == QPaintEngine::Picture)
                    QPainter(target).end();
                reportError(&dialog, QStringLiteral("The practice sets could not be drawn (%1), so they are "
                                                    "neither shown nor printed")
                                         .arg(QString::fromUtf8(e.what())));
                // Returns before `painter.begin`, so no job is started.
                return;
            }
        }
        QPainter painter;
        // A printer that cannot begin a job is reported with the same text as the "Print" button
        // uses.
        if (!painter.begin(target)) {
            reportError(&dialog, QString::fromUtf8(printerNotValid));
            return;
        }
        try {
            if (newSets) {
                // Each sheet is put into its window just before it is painted, with the same set
                // number and seed that the check used.
                paintSheets(*target, painter, sheets, chosen, [&](const SheetRef& ref, std::size_t index) {
                    sets.prepare(ref, static_cast<int>(index / perSet) + 1, setSeed);
                });
            } else {
                paintSheets(*target, painter, sheets, chosen);
            }
        } catch (const PrintError& e) {
            painter.end();  // the job is ended before the error is shown
            reportError(&dialog, QString::fromUtf8(e.what()));
            return;
        } catch (const std::exception& e) {
            // A sheet the check drew and the painting could not: never
            // expected, but said rather than ending the program.
            painter.end();
            reportError(&dialog, QStringLiteral("The practice sets could not be drawn: %1").arg(QString::fromUtf8(e.what())));
            return;
        }
        // A job can end without error and still leave the printer in the error state; both cases
        // are reported.
        if (!painter.end() || target->printerState() == QPrinter::Error)
            reportError(&dialog, QString::fromUtf8(printerNotValid));
    });
    dialog.exec();
}

}  // namespace ui

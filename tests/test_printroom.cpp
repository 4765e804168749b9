// Corvalle Lyrabel — a print room that cannot be loaded: every way to print
// (the "Print" button, Ctrl+P, Progress's "Print...") says why in the error
// box and the windows go on working. This test does not link the print room
// in, so it loads (or fails to load) the module as the program does; the
// real program loading it is tested end to end (e2e.sh, printroom.sh).
#include "support.h"

#include "app/capabilities.h"
#include "app/windowset.h"
#include "learner/progresswindow.h"
#include "learner/workkeeper.h"
#include "ui/model/workpageframe.h"
#include "ui/print/printroom.h"
#include "ui/widgets/widgets.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

class TestPrintRoom : public QObject {
    Q_OBJECT
private slots:
    void cannotBeLoaded_data();
    void cannotBeLoaded();
};

void TestPrintRoom::cannotBeLoaded_data()
{
    QTest::addColumn<QString>("module");  // "" : a file that is not a module
    QTest::addColumn<QString>("why");
    QTest::newRow("not installed") << "/nonexistent/lyrabel-print.so" << "lyrabel-print.so is not installed";
    QTest::newRow("not a module") << "" << "invalid ELF header";
    QTest::newRow("another module") << LYRABEL_SYNTH_MODULE << "is not the print module";
    // The print module needs the program's own windows, which only the
    // program exports: here its loading fails as a stray module's would.
    QTest::newRow("module this program cannot run") << LYRABEL_PRINT_MODULE << "undefined symbol";
}

void TestPrintRoom::cannotBeLoaded()
{
    QFETCH(QString, module);
    QFETCH(QString, why);
    QTemporaryDir dir;
    if (module.isEmpty()) {
        module = dir.filePath(QStringLiteral("lyrabel-print.so"));
        QFile text(module);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("not a module, only text\n").repeated(10));
    }
    ui::setPrintModulePath(module);
    QStringList shown;
    ui::setErrorWatcher([&](const QString& text) { shown << text; }, false);
    const auto restore = qScopeGuard([] {
        ui::setErrorWatcher(nullptr, true);
        ui::setPrintModulePath(QString());
    });

    app::WindowSet set;
    app::attachCapabilities(set, {true});
    ui::PageWindow* w = set.window("mcmc");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const auto said = [&](const char* way) {
        QVERIFY2(shown.size() == 1, qPrintable(QStringLiteral("%1: %2").arg(way, shown.join(u'|'))));
        QVERIFY2(shown.front().startsWith(QStringLiteral("Printing is not available: its module could not be loaded (")) &&
                     shown.front().contains(why),
                 qPrintable(QStringLiteral("%1: %2").arg(way, shown.front())));
        shown.clear();
    };
    // The "Print" button.
    w->element<QPushButton>(QStringLiteral("BitBtn1"))->click();
    said("Print");
    if (QTest::currentTestFailed())
        return;
    // Ctrl+P.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    said("Ctrl+P");
    if (QTest::currentTestFailed())
        return;
    // Progress's "Print...".
    auto* keeper = set.lessonBook()->findChild<learner::WorkKeeper*>();
    keeper->showProgress();
    keeper->progressWindow()->findChild<QPushButton*>(QStringLiteral("progressPrint"))->click();
    said("Progress");
    if (QTest::currentTestFailed())
        return;
    keeper->progressWindow()->close();
    // The window still works.
    auto* field = w->element<ui::EditField>(QStringLiteral("answerLeft1"));
    QTest::keyClicks(field, "D F# A");
    QCOMPARE(field->text(), QStringLiteral("D F# A"));
}

LYRABEL_TEST_MAIN(TestPrintRoom)
#include "test_printroom.moc"

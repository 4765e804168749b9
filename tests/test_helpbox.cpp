// Corvalle Lyrabel — F1 in any window opens the help box: the program, its
// version, its licence and the keyboard keys; the pages beneath stay as they were.
#include "support.h"

#include "app/windowset.h"
#include "ui/window/helpbox.h"

#include <QMessageBox>

using namespace ui;

class HelpBoxTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheHelpBox_data();
    void f1OpensTheHelpBox();
    void helpBoxNamesEveryKey();
};

namespace {

QList<QMessageBox*> helpBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->objectName() == QLatin1String("helpBox"))
            boxes << box;
    return boxes;
}

}  // namespace

void HelpBoxTest::f1OpensTheHelpBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");   // an edit field holding the focus, or none
    QTest::addColumn<QString>("golden");  // the window's golden picture, if it has one

    QTest::newRow("lesson book") << "LessonBook" << "" << "frame-lesson-page01";
    QTest::newRow("worksheet") << "kw" << "" << "";
    QTest::newRow("worksheet, typing an answer") << "mcmc" << "answerLeft1" << "";
}

void HelpBoxTest::f1OpensTheHelpBox()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, golden);
    app::WindowSet windows;
    PageWindow* w = windows.window(window.toStdString());
    QVERIFY(w);
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget* focus = w;
    if (!field.isEmpty()) {
        auto* edit = testing::child<ui::EditField>(w, field);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("D F# A"));
        focus = edit;
    }
    const QImage before = snapshot(w);

    QTest::keyClick(focus, Qt::Key_F1);
    QTRY_COMPARE(helpBoxes().size(), 1);
    QMessageBox* box = helpBoxes().front();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Corvalle Lyrabel Help"));
    QVERIFY(box->text().contains(QStringLiteral("Corvalle Lyrabel " PROJECT_VERSION)));
    QVERIFY(box->text().contains(QStringLiteral("GNU General Public License")));

    // F1 again, from the window: the same box comes forward, no second one.
    w->activateWindow();
    QTest::keyClick(focus, Qt::Key_F1);
    QCOMPARE(helpBoxes().size(), 1);
    QCOMPARE(helpBoxes().front(), box);

    // The box is no part of the page: the window's picture and typing are unchanged.
    if (!golden.isEmpty())
        LYRABEL_COMPARE_GOLDEN(snapshot(w), golden);
    QCOMPARE(snapshot(w), before);
    if (!field.isEmpty())
        QCOMPARE(testing::child<ui::EditField>(w, field)->text(), QStringLiteral("D F# A"));

    QTest::keyClick(box, Qt::Key_Escape);
    QTRY_COMPARE(helpBoxes().size(), 0);  // closed and deleted
    QCOMPARE(snapshot(w), before);
}

void HelpBoxTest::helpBoxNamesEveryKey()
{
    // The keys a learner can use, as the windows define them.
    const QStringList expected = {"Alt+W", "Left", "Right", "Up", "Down", "Tab", "Shift+Tab", "Enter", "Space",
                                  "Print", "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PageDown", "Ctrl+PageUp",
                                  "Ctrl+P", "Ctrl+Return", "F8", "Shift+F8", "Esc", "F1", "F9", "Ctrl+Z",
                                  "Ctrl+H", "Ctrl+Shift+H", "Ctrl+M",
                                  "Ctrl+N", "Ctrl+Shift+N"};
    const QString text = helpText();
    for (const QString& key : expected)
        QVERIFY2(text.contains(QStringLiteral("<b>%1").arg(key)) || text.contains(QStringLiteral(", %1").arg(key)),
                 qPrintable(key));
    for (const KeyHelp& k : helpKeys()) {
        QVERIFY(text.contains(QString::fromUtf8(k.keys).toHtmlEscaped()));
        QVERIFY(!QString::fromUtf8(k.does).isEmpty());
    }
}

LYRABEL_TEST_MAIN(HelpBoxTest)
#include "test_helpbox.moc"

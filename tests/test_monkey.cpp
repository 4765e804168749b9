// Corvalle Lyrabel — a learner who presses anything: thousands of seeded
// random clicks, keys and pasted texts across the open windows. Nothing may
// crash or hang, every window stays in a valid state, and no error is
// reported except printing ones. LYRABEL_MONKEY_EVENTS and LYRABEL_MONKEY_SEED
// set the number of events and the seed (bench/monkey.sh runs a long one).
#include "support.h"

#include "app/windowset.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"
#include "ui/widgets/widgets.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace ui;

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomInputLeavesEveryWindowSound();
};

void MonkeyTest::randomInputLeavesEveryWindowSound()
{
    QTemporaryDir dir;
    setPrinterSource(std::make_unique<PdfFilePrinter>(dir.filePath(QStringLiteral("page.pdf"))));
    QStringList errors;
    setErrorWatcher([&](const QString& e) { errors << e; }, false);

    app::WindowSet set;
    for (const auto& w : set.windows())
        w->showWindow();
    const quint32 seed = qEnvironmentVariableIsSet("LYRABEL_MONKEY_SEED")
                             ? quint32(qEnvironmentVariable("LYRABEL_MONKEY_SEED").toULong()) : 20261211u;
    const int events = qEnvironmentVariableIsSet("LYRABEL_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("LYRABEL_MONKEY_EVENTS") : 3000;
    QRandomGenerator random(seed);
    // Slowest event, for the long runs of bench/monkey.sh.
    QElapsedTimer clock;
    qint64 slowestNs = 0;
    int slowestStep = -1;
    QString doing, slowest;  // what the current and the slowest event did
    const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A, Qt::Key_W, Qt::Key_3, Qt::Key_NumberSign};
    const QString pastes[] = {QString(5000, u'x'), QStringLiteral("D F# A\nC E G"), QStringLiteral("\t\u266f\u266d\U0001F3B5"),
                              QString(), QStringLiteral("&Welcome")};
    int prints = 0;
    for (int step = 0; step < events; ++step) {
        clock.start();
        const auto timed = qScopeGuard([&] {
            if (const qint64 ns = clock.nsecsElapsed(); ns > slowestNs) {
                slowestNs = ns;
                slowestStep = step;
                slowest = doing;
            }
        });
        PageWindow* w = set.windows()[random.bounded(int(set.windows().size()))].get();
        if (!w->isVisible())
            w->showWindow();
        // Widgets under a random point of the client area.
        const QPoint at(random.bounded(w->width()), random.bounded(w->height()));
        QWidget* target = w->childAt(at);
        if (!target)
            target = w;
        const int action = random.bounded(6);
        doing = QStringLiteral("%1 on %2 %3 in %4").arg(QStringList{"click", "click", "key", "key", "paste", "close"}[action],
                                                       QString::fromLatin1(target->metaObject()->className()),
                                                       target->objectName(), w->objectName());
        switch (action) {
        case 0:
        case 1:
            if (auto* b = qobject_cast<QPushButton*>(target); b && b->objectName() == QLatin1String("BitBtn1")) {
                if (++prints > 6)  // a few real prints are enough
                    break;
            }
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, at));
            break;
        case 2:
        case 3: {
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
            QTest::keyClick(focus, key, random.bounded(8) == 0 ? Qt::AltModifier : Qt::NoModifier);
            break;
        }
        case 4:
            if (auto* edit = qobject_cast<ui::EditField*>(target)) {
                edit->setFocus();
                QGuiApplication::clipboard()->setText(pastes[random.bounded(int(std::size(pastes)))]);
                edit->paste();
            }
            break;
        case 5:
            if (random.bounded(10) == 0)
                w->close();
            break;
        }
    }

    // The monkey really reached things: fields hold text, pages moved, a page was printed.
    int filled = 0, moved = 0;
    for (const auto& w : set.windows()) {
        for (ui::EditField* e : w->findChildren<ui::EditField*>())
            filled += e->text().isEmpty() ? 0 : 1;
        for (Notebook* nb : w->findChildren<Notebook*>())
            moved += nb->currentIndex() != 0 ? 1 : 0;
    }
    qInfo("%d events, seed %u; slowest event #%d took %.1f ms (%s)", events, seed, slowestStep, slowestNs / 1e6,
          qPrintable(slowest));
    qInfo("%d fields hold text, %d notebooks off their first page, %d Print presses", filled, moved, prints);
    QVERIFY(filled > 5);
    QVERIFY(moved > 2);
    QVERIFY(prints > 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("page.pdf"))));

    // Every notebook shows exactly one page; every error was a printing one.
    for (const auto& w : set.windows()) {
        for (Notebook* nb : w->findChildren<Notebook*>()) {
            QVERIFY(nb->currentIndex() >= 0 && nb->currentIndex() < nb->pageCount());
            int shown = 0;
            for (int i = 0; i < nb->pageCount(); ++i)
                shown += nb->page(i)->isHidden() ? 0 : 1;
            QCOMPARE(shown, 1);
        }
    }
    for (const QString& e : errors)
        QVERIFY2(e == QLatin1String("Printing in progress."), qPrintable(e));
    QVERIFY(!printing());
    setErrorWatcher(nullptr, true);
    setPrinterSource(std::make_unique<DesktopPrinter>());
}

LYRABEL_TEST_MAIN(MonkeyTest)
#include "test_monkey.moc"

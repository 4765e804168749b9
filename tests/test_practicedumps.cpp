// Corvalle Lyrabel — one practice sheet per window of the Keyboard, chord,
// Notes and Staff, Chord Workpage and Scale families, as built on the real
// window, against a reference element list (tests/golden/dumps/practice/):
// a changed generator or layout shows here as a readable line. The same seed
// gives the same list in two window sets.
#include "support.h"

#include "app/capabilities.h"
#include "practising/practising.h"
#include "ui/window/engine.h"

#include <QFile>

#include <memory>

namespace {

// Builds a fresh window set with capabilities attached, opens the named window, turns its "Sheets"
// notebook to the given sheet and draws a practice sheet there from the seed. Sheets are counted
// from 1, so sheet 2 selects notebook page 1. The result is the window's element dump, or an empty
// string when the practising object or the window is not found or newSheet reports failure.
QString practiceDump(const std::string& instance, int sheet, std::uint64_t seed)
{
    app::WindowSet set;
    app::CapabilityOptions options;
    options.fresh = true;
    app::attachCapabilities(set, options);
    auto* practice = set.lessonBook()->findChild<practising::Practising*>(QStringLiteral("practising"));
    ui::PageWindow* w = set.window(instance);
    if (!practice || !w) return {};
    w->showWindow();
    w->complete();
    // With no "Sheets" notebook in the window, nothing is selected and the practice sheet is drawn
    // on whatever sheet shows.
    if (auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets"))) nb->select(sheet - 1);
    if (!practice->newSheet(w, seed)) return {};
    return ui::dumpElements(w);
}

}  // namespace

class TestPracticeDumps : public QObject {
    Q_OBJECT
private slots:
    // Each row's reference file is named from all three columns, so the kw row reads
    // dumps/practice/kw-2-20261212.txt.
    void elementLists_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<quint64>("seed");
        //                                   window            sheet  seed
        QTest::newRow("kw-2")            << QStringLiteral("kw")            << 2 << quint64(20261212);
        QTest::newRow("mcmc-1")          << QStringLiteral("mcmc")          << 1 << quint64(20261212);
        QTest::newRow("minorcw-1")       << QStringLiteral("minorcw")       << 1 << quint64(20261212);
        QTest::newRow("sthcw-1")         << QStringLiteral("sthcw")         << 1 << quint64(20261212);
        QTest::newRow("msthcw-1")        << QStringLiteral("msthcw")        << 1 << quint64(20261212);
        QTest::newRow("misthcw-1")       << QStringLiteral("misthcw")       << 1 << quint64(20261212);
        QTest::newRow("nsawp-1")         << QStringLiteral("nsawp")         << 1 << quint64(20261212);
        QTest::newRow("ChordWorkpage-1") << QStringLiteral("ChordWorkpage") << 1 << quint64(20261212);
        QTest::newRow("ssc-3")           << QStringLiteral("ssc")           << 3 << quint64(20261212);
    }

    void elementLists()
    {
        QFETCH(QString, instance);
        QFETCH(int, sheet);
        QFETCH(quint64, seed);
        const QString actual = practiceDump(instance.toStdString(), sheet, seed);
        // An empty dump means the window or practising object was not found, or no sheet could be
        // drawn.
        QVERIFY(!actual.isEmpty());
        // A second, separately built window set with the same seed must give the identical dump.
        QCOMPARE(practiceDump(instance.toStdString(), sheet, seed), actual);
        // The next seed must give a different dump, except for a kw row on a sheet other than 2,
        // where an unchanged dump is accepted.
        QVERIFY(practiceDump(instance.toStdString(), sheet, seed + 1) != actual || (instance == "kw" && sheet != 2));
        const QString path = QStringLiteral(GOLDEN_DIR "/dumps/practice/%1-%2-%3.txt").arg(instance).arg(sheet).arg(seed);
        // With LYRABEL_UPDATE_GOLDEN=1 the dump becomes the new reference and the comparison is
        // skipped, so the row passes whatever it holds.
        if (qEnvironmentVariable("LYRABEL_UPDATE_GOLDEN") == QLatin1String("1")) {
            QDir().mkpath(QStringLiteral(GOLDEN_DIR "/dumps/practice"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
            out.write(actual.toUtf8());
            return;
        }
        QFile in(path);
        QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text),
                 qPrintable(path + QStringLiteral(" is missing (run with LYRABEL_UPDATE_GOLDEN=1 to create it)")));
        // Comparing line by line names the first differing line; a line past the end of the
        // shorter list reads "<end>", so a dump that only grew or shrank also fails there.
        const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
        const QStringList lines = actual.split(u'\n');
        for (qsizetype i = 0; i < std::max(expected.size(), lines.size()); ++i) {
            const QString e = expected.value(i, QStringLiteral("<end>")), a = lines.value(i, QStringLiteral("<end>"));
            if (e != a) QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  expected: %2\n  actual:   %3").arg(i + 1).arg(e, a)));
        }
    }
};

LYRABEL_TEST_MAIN(TestPracticeDumps)
#include "test_practicedumps.moc"

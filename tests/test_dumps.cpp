// Corvalle Lyrabel — every window's element list as built, as text, against a
// reference file per window (tests/golden/dumps/INSTANCE.txt). A change of
// layout, text, font or colour shows here as a readable line, apart from the
// pixel noise of the golden pictures.
#include "support.h"

#include "app/windowset.h"
#include "ui/window/engine.h"
#include "ui/window/pagewindow.h"
#include "workpages/practice.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Compares a dump with tests/golden/dumps/NAME.txt line by line; on a
// difference writes NAME.actual.txt beside it. LYRABEL_UPDATE_GOLDEN=1 writes
// the golden file instead.
void compareWithGolden(const QString& actual, const QString& name)
{
    const QString path = QStringLiteral(GOLDEN_DIR "/dumps/%1.txt").arg(name);
    if (qEnvironmentVariable("LYRABEL_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Text));
        out.write(actual.toUtf8());
        return;
    }
    QFile in(path);
    QVERIFY2(in.open(QIODevice::ReadOnly | QIODevice::Text),
             qPrintable(path + QStringLiteral(" is missing (run with LYRABEL_UPDATE_GOLDEN=1 to create it)")));
    const QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    const QStringList lines = actual.split(u'\n');
    for (qsizetype i = 0; i < std::max(expected.size(), lines.size()); ++i) {
        const QString e = expected.value(i, QStringLiteral("<end>")), a = lines.value(i, QStringLiteral("<end>"));
        if (e != a) {
            QFile out(QStringLiteral(GOLDEN_DIR "/dumps/%1.actual.txt").arg(name));
            if (out.open(QIODevice::WriteOnly | QIODevice::Text))
                out.write(actual.toUtf8());
            QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  expected: %2\n  actual:   %3").arg(i + 1).arg(e, a)));
        }
    }
}

}  // namespace

class DumpsTest : public QObject {
    Q_OBJECT

private slots:
    void elementLists_data();
    void elementLists();
    void practiceLists_data();
    void practiceLists();
};

void DumpsTest::elementLists_data()
{
    QTest::addColumn<QString>("instance");
    for (std::string_view name : app::instanceNames())
        QTest::newRow(std::string(name).c_str()) << QString::fromLatin1(name.data(), qsizetype(name.size()));
}

void DumpsTest::elementLists()
{
    QFETCH(QString, instance);
    app::WindowSet set;
    ui::PageWindow* w = set.window(instance.toStdString());
    QVERIFY(w);
    const QString actual = ui::dumpElements(w);
    compareWithGolden(actual, instance);
}

// One generated sheet per family, as the running window shows it after
// Ctrl+N with that seed: guards against a changed generator or layout.
void DumpsTest::practiceLists_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("sheet");
    QTest::addColumn<quint64>("seed");
    struct Row { const char* instance; int sheet; quint64 seed; };
    const Row rows[] = {
        {"sbbs", 3, 19},
        {"btb", 2, 19},
        {"bsb", 1, 19},
        {"kw", 2, 19},
        {"mcmc", 1, 19},
        {"minorcw", 1, 19},
        {"sthcw", 1, 19},
        {"msthcw", 1, 19},
        {"misthcw", 1, 19},
        {"nsawp", 1, 19},
        {"ChordWorkpage", 1, 19},
        {"ssc", 3, 19},
    };
    for (const Row& r : rows)
        QTest::addRow("%s-sheet%d-seed%llu", r.instance, r.sheet, static_cast<unsigned long long>(r.seed))
            << QString::fromLatin1(r.instance) << r.sheet << r.seed;
}

void DumpsTest::practiceLists()
{
    QFETCH(QString, instance);
    QFETCH(int, sheet);
    QFETCH(quint64, seed);
    app::WindowSet set;
    ui::PageWindow* w = set.window(instance.toStdString());
    QVERIFY(w);
    const auto made = workpages::practiceSheet(instance.toStdString(), sheet, seed);
    QVERIFY(made);
    QVERIFY(w->refreshFrom(made->window));
    const QString actual = ui::dumpElements(w);
    // Twice from the same seed: the very same list.
    app::WindowSet again;
    ui::PageWindow* w2 = again.window(instance.toStdString());
    QVERIFY(w2->refreshFrom(workpages::practiceSheet(instance.toStdString(), sheet, seed)->window));
    QCOMPARE(ui::dumpElements(w2), actual);
    compareWithGolden(actual, QStringLiteral("practice/%1-sheet%2-seed%3").arg(instance).arg(sheet).arg(seed));
}

LYRABEL_TEST_MAIN(DumpsTest)
#include "test_dumps.moc"

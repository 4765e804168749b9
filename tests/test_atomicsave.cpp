// Corvalle Lyrabel — a save killed at any moment leaves the old file or the
// new one, whole: a helper writes in a loop and is killed with SIGKILL.
#include "owndata.h"

#include "learner/workfile.h"
#include "learner/workstore.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace learner;

class TestAtomicSave : public QObject {
    Q_OBJECT
private slots:
    void killedWhileWriting();
};

void TestAtomicSave::killedWhileWriting()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("corvalle-lyrabel/work.json"));
    const QSet<QString> windows{QStringLiteral("sbbs")};
    QRandomGenerator random(20261212);
    int killedMidWay = 0;
    constexpr int rounds = 220;
    for (int round = 0; round < rounds; ++round) {
        QProcess helper;
        helper.start(QStringLiteral(SAVE_HELPER), {path});
        QVERIFY(helper.waitForStarted());
        // Killed while it writes, however long it takes to start: after its
        // first state is written, at a random moment of the next few saves.
        QVERIFY(helper.waitForReadyRead(20000));
        QTest::qSleep(int(random.bounded(0, 25)));
        helper.kill();
        QVERIFY(helper.waitForFinished(5000));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> written = helper.readAllStandardOutput().split('\n');
        int last = -1;  // the last state reported written
        for (const QByteArray& line : written)
            if (!line.isEmpty())
                last = line.toInt();

        QVERIFY(last >= 0);
        const ReadResult r = readWorkFile(path, windows);
        QCOMPARE(r.status, ReadResult::Status::Read);
        QCOMPARE(r.skipped, 0);
        const WindowWork w = r.work.windows.value(QStringLiteral("sbbs"));
        bool ok = false;
        const int held = w.fields.value(QStringLiteral("#0")).toInt(&ok);
        QVERIFY(ok);
        // The last state written, or the next one if its rename had happened
        // when the kill came.
        QVERIFY2(held == last || held == last + 1, qPrintable(QStringLiteral("held %1, last %2").arg(held).arg(last)));
        // Whole: every field belongs to the same state.
        QCOMPARE(w.fields.size(), qsizetype(500));
        QCOMPARE(w.fields.value(QStringLiteral("#499")), QStringLiteral("answer 499 of state %1").arg(held));
        killedMidWay += held != last ? 1 : 0;
    }
    // Left-over temporary files of killed saves are cleared by the next program to load.
    const QString folder = dir.filePath(QStringLiteral("corvalle-lyrabel"));
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    WorkStore store(path, windows);
    store.load();
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("work.json")});
    qInfo("%d kills; %d came after a state was in place but before it was reported; %lld temporary files left by them",
          rounds, killedMidWay, qlonglong(before.size() - 1));
}

LYRABEL_GUILESS_TEST_MAIN(TestAtomicSave)
#include "test_atomicsave.moc"

// Corvalle Lyrabel — a test run by hand never touches the learner's own kept
// work: every test program, started as a user starts it from a shell (no
// XDG_DATA_HOME, the desktop's folder named outright, or a folder of the
// user's choosing), keeps to a new folder of its own and removes it after;
// a decoy kept-work file in the user's folder is neither opened nor changed
// by a test that saves, reads and removes the kept work.
#include "owndata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

QStringList testPrograms()
{
    return QStringLiteral(TEST_PROGRAMS).split(u'|', Qt::SkipEmptyParts);
}

struct Ran {
    int exitCode = -1;
    QString err;
};

// Runs `program` as from a shell: HOME is `home`, temporary files go to
// `tmp`; `data` names XDG_DATA_HOME (empty: unset). Prints the data folder the
// program chose.
Ran runByHand(const QString& program, const QStringList& args, const QString& home, const QString& tmp,
              const QString& data)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("HOME"), home);
    e.insert(QStringLiteral("TMPDIR"), tmp);
    e.remove(QStringLiteral("XDG_DATA_HOME"));
    if (!data.isEmpty())
        e.insert(QStringLiteral("XDG_DATA_HOME"), data);
    e.insert(QStringLiteral("LYRABEL_TEST_TELL_DATA"), QStringLiteral("1"));
    // On the checked build: what is asked here is the data folder; a program
    // that only lists its functions leaves Qt's start-up unfreed.
    const QString asan = e.value(QStringLiteral("ASAN_OPTIONS"));
    e.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
    if (!e.contains(QStringLiteral("QT_QPA_PLATFORM")))
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished();
        return {-1, QStringLiteral("did not finish")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QString toldFolder(const QString& err)
{
    for (const QString& line : err.split(u'\n'))
        if (line.startsWith(QLatin1String("test data folder: ")))
            return line.mid(18).trimmed();
    return {};
}

QStringList leftDataFolders(const QString& tmp)
{
    return QDir(tmp).entryList({QStringLiteral("lyrabel-test-data-*")}, QDir::AllEntries | QDir::Hidden);
}

// Everything that happens to a folder and the files in it, opening included.
class Watch {
public:
    explicit Watch(const QString& folder)
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_ALL_EVENTS);
    }
    ~Watch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool valid() const { return fd_ >= 0; }
    // What happened since the watch began, one line per event.
    QStringList events() const
    {
        QStringList seen;
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                seen << QStringLiteral("mask 0x%1 on \"%2\"").arg(e->mask, 0, 16).arg(e->len ? QString::fromLocal8Bit(e->name) : QString());
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return seen;
    }

private:
    int fd_ = -1;
};

}  // namespace

class TestOwnData : public QObject {
    Q_OBJECT
private slots:
    void everyTestProgramKeepsToItsOwn_data()
    {
        QTest::addColumn<QString>("program");
        const QStringList programs = testPrograms();
        QVERIFY(programs.size() > 30);
        for (const QString& p : programs)
            QTest::newRow(QFileInfo(p).fileName().toUtf8().constData()) << p;
    }
    // Started with no XDG_DATA_HOME, as from a shell; listing its test
    // functions is enough, the folder is chosen before. (What a given
    // XDG_DATA_HOME does is seen below, on one program: all share the rule.)
    void everyTestProgramKeepsToItsOwn()
    {
        QFETCH(QString, program);
        QTemporaryDir home, tmp;
        const Ran ran = runByHand(program, {QStringLiteral("-functions")}, home.path(), tmp.path(), QString());
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        const QString folder = toldFolder(ran.err);
        QVERIFY2(!folder.isEmpty(), qPrintable("the program did not choose a data folder of its own: " + ran.err));
        QVERIFY2(folder.startsWith(tmp.path() + u'/'), qPrintable(folder));
        // Removed at the end.
        QCOMPARE(leftDataFolders(tmp.path()), QStringList());
    }

    // The folder CTest gives a test is the test's own: kept.
    void theFolderCTestGivesIsKept()
    {
        QTemporaryDir home, tmp;
        const QString given = QDir::cleanPath(QStringLiteral(TEST_DATA_ROOT) + QStringLiteral("/test_owndata-given"));
        const Ran ran = runByHand(testPrograms().first(), {QStringLiteral("-functions")}, home.path(), tmp.path(), given);
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        QCOMPARE(toldFolder(ran.err), given);
    }

    void decoyIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<QString>("given");
        QTest::newRow("XDG_DATA_HOME unset") << QString();
        QTest::newRow("XDG_DATA_HOME the desktop's folder") << QStringLiteral("default");
        QTest::newRow("XDG_DATA_HOME a folder of the user's") << QStringLiteral("chosen");
    }
    // test_practising's kept-work case removes the kept work, saves it twice
    // and reads it back: run by hand, it does so in a folder of its own.
    void decoyIsNeitherReadNorWritten()
    {
        QFETCH(QString, given);
        QString practising;
        for (const QString& p : testPrograms())
            if (QFileInfo(p).fileName() == QLatin1String("test_practising"))
                practising = p;
        QVERIFY(!practising.isEmpty());
        QTemporaryDir home, tmp;
        const QString data = given == QLatin1String("chosen") ? home.filePath(QStringLiteral("my data"))
                                                               : home.filePath(QStringLiteral(".local/share"));
        const QString folder = data + QStringLiteral("/corvalle-lyrabel");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray decoy = "{\"application\": \"corvalle-lyrabel\", \"version\": 1, \"windows\": "
                                 "{\"btb\": {\"fields\": {\"s2answer1\": \"typed by the learner\"}}}}";
        QFile file(folder + QStringLiteral("/work.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(decoy);
        file.close();
        const QDateTime modified = QFileInfo(file).lastModified();

        Watch watch(folder);
        QVERIFY(watch.valid());
        const Ran ran = runByHand(practising, {QStringLiteral("keptWorkDrawsThePracticeSheetAgain")}, home.path(),
                                  tmp.path(), given.isEmpty() ? QString() : data);
        const QStringList events = watch.events();
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        QVERIFY2(events.isEmpty(), qPrintable("the learner's folder was used: " + events.join(QStringLiteral("; "))));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), decoy);
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("work.json")});
        QCOMPARE(leftDataFolders(tmp.path()), QStringList());
    }
};

LYRABEL_GUILESS_TEST_MAIN(TestOwnData)
#include "test_owndata.moc"

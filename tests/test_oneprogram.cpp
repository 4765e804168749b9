// Corvalle Lyrabel — one program per data folder, in one process: the lock
// decides, the local socket carries the request to come to the front. The
// real program's starts are tested in test_commandline.
#include "learner/oneprogram.h"

#include "owndata.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using learner::OneProgram;

namespace {

// A raw client connected to `path`, or -1.
int connectTo(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A socket file at `path` whose program is gone: bound, then closed without removing it.
bool leaveDeadSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A data folder whose path is longer than any socket address.
QString longFolder(const QTemporaryDir& dir)
{
    return dir.filePath(QString(60, u'a') + u'/' + QString(60, u'b'));
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

}  // namespace

class TestOneProgram : public QObject {
    Q_OBJECT
private slots:
    void secondStartBringsTheFirstForward_data();
    void secondStartBringsTheFirstForward();
    void leftoverAtTheSocketsPlace_data();
    void leftoverAtTheSocketsPlace();
    void silentStartsCannotShutOutARealOne();
    void noAddressFits();
    void folderThatCannotBeMade();
    void anotherProgramsSocketIsLeftAlone();
};

void TestOneProgram::secondStartBringsTheFirstForward_data()
{
    QTest::addColumn<bool>("longPath");
    QTest::newRow("socket in the data folder") << false;
    QTest::newRow("folder too long: socket in the temporary folder") << true;
}

void TestOneProgram::secondStartBringsTheFirstForward()
{
    QFETCH(bool, longPath);
    QTemporaryDir dir;
    const QString folder = longPath ? longFolder(dir) : dir.filePath(QStringLiteral("corvalle-lyrabel"));
    const QString socket = OneProgram::socketPath(folder);
    QVERIFY(!socket.isEmpty());
    QCOMPARE(socket.startsWith(folder + u'/'), !longPath);
    if (longPath)
        QVERIFY(socket.startsWith(QDir::tempPath() + QStringLiteral("/corvalle-lyrabel-")));
    QCOMPARE(OneProgram::socketPath(folder + QStringLiteral("/")), socket);  // one per folder, however written

    int fronts = 0;
    auto first = std::make_unique<OneProgram>(folder);
    QVERIFY(first->takeOrHandOver());
    QVERIFY(first->answer([&] { ++fronts; }));
    // Only its user may connect.
    QVERIFY(S_ISSOCK(modeOf(socket)));
    QCOMPARE(modeOf(socket) & 0777, mode_t(0600));

    for (int start = 1; start <= 2; ++start) {
        OneProgram second(folder);
        QVERIFY(!second.takeOrHandOver(std::chrono::seconds(1)));
        QTRY_COMPARE(fronts, start);
    }
    // Ending removes the socket and the lock: the next start takes the folder.
    first.reset();
    QVERIFY(!QFileInfo::exists(socket));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/running.lock")));
    OneProgram next(folder);
    QVERIFY(next.takeOrHandOver());
    QVERIFY(next.answer([] {}));
    QVERIFY(QFileInfo::exists(socket));
}

void TestOneProgram::leftoverAtTheSocketsPlace_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::newRow("socket of a program that died") << "socket";
    QTest::newRow("plain file") << "file";
}

void TestOneProgram::leftoverAtTheSocketsPlace()
{
    QFETCH(QString, leftover);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("corvalle-lyrabel"));
    QVERIFY(QDir().mkpath(folder));
    const QString socket = OneProgram::socketPath(folder);
    if (leftover == QLatin1String("socket")) {
        QVERIFY(leaveDeadSocket(socket));
        const int refused = connectTo(socket);
        QCOMPARE(refused, -1);  // nobody answers on it
    } else {
        QFile f(socket);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("left");
    }
    int fronts = 0;
    OneProgram first(folder);
    QVERIFY(first.takeOrHandOver());
    QVERIFY(first.answer([&] { ++fronts; }));
    QVERIFY(S_ISSOCK(modeOf(socket)));
    OneProgram second(folder);
    QVERIFY(!second.takeOrHandOver(std::chrono::seconds(1)));
    QTRY_COMPARE(fronts, 1);
}

void TestOneProgram::silentStartsCannotShutOutARealOne()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("corvalle-lyrabel"));
    int fronts = 0;
    OneProgram first(folder);
    QVERIFY(first.takeOrHandOver());
    QVERIFY(first.answer([&] { ++fronts; }));
    // More clients than are heard at once, connected and saying nothing.
    std::vector<int> silent;
    for (int i = 0; i < 12; ++i) {
        const int fd = connectTo(OneProgram::socketPath(folder));
        QVERIFY(fd >= 0);
        silent.push_back(fd);
        QTest::qWait(5);
    }
    OneProgram second(folder);
    QVERIFY(!second.takeOrHandOver(std::chrono::seconds(1)));
    QTRY_COMPARE(fronts, 1);
    // Each silent one is let go within a few seconds: its end of the socket reads end-of-file.
    for (int fd : silent) {
        char c;
        QTRY_VERIFY_WITH_TIMEOUT(::recv(fd, &c, 1, MSG_DONTWAIT) == 0, 5000);
        ::close(fd);
    }
    QCOMPARE(fronts, 1);
}

void TestOneProgram::noAddressFits()
{
    // A data folder and a temporary folder both too long for a socket's
    // address: the folder is still kept by one program alone, and a second
    // start ends at once instead of waiting for a socket that cannot be.
    QTemporaryDir dir;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QString longTemp = longFolder(dir);
    QVERIFY(QDir().mkpath(longTemp));
    qputenv("TMPDIR", QFile::encodeName(longTemp));
    const QString folder = longFolder(dir) + QStringLiteral("/corvalle-lyrabel");
    QCOMPARE(OneProgram::socketPath(folder), QString());
    OneProgram first(folder);
    QVERIFY(first.takeOrHandOver());
    QVERIFY(!first.answer([] {}));
    OneProgram second(folder);
    QElapsedTimer took;
    took.start();
    QVERIFY(!second.takeOrHandOver(std::chrono::seconds(3)));
    QVERIFY(took.elapsed() < 1000);
    qputenv("TMPDIR", oldTemp);
    if (oldTemp.isEmpty())
        qunsetenv("TMPDIR");
}

void TestOneProgram::folderThatCannotBeMade()
{
    // Under a plain file: nothing can be kept there, so the run goes on unguarded.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    OneProgram p(dir.filePath(QStringLiteral("file/corvalle-lyrabel")));
    QVERIFY(p.takeOrHandOver());
    QVERIFY(!p.answer([] {}));
}

void TestOneProgram::anotherProgramsSocketIsLeftAlone()
{
    // A socket made at the same place by someone else after this program's
    // (its lock broken by hand): this program's end does not remove it.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("corvalle-lyrabel"));
    const QString socket = OneProgram::socketPath(folder);
    auto first = std::make_unique<OneProgram>(folder);
    QVERIFY(first->takeOrHandOver());
    QVERIFY(first->answer([] {}));
    QVERIFY(QFile::remove(socket));
    QVERIFY(leaveDeadSocket(socket));
    first.reset();
    QVERIFY(S_ISSOCK(modeOf(socket)));
}

LYRABEL_GUILESS_TEST_MAIN(TestOneProgram)
#include "test_oneprogram.moc"

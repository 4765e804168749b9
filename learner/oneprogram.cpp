// Corvalle Lyrabel — one program per data folder.
#include "learner/oneprogram.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QCoreApplication>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace learner {

namespace {
const QByteArray toFrontMessage = "front\n";
}

OneProgram::OneProgram(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(dataFolder)
{
}

OneProgram::~OneProgram() = default;

QString OneProgram::serverName(const QString& dataFolder)
{
    const QString canonical = QFileInfo(dataFolder).absoluteFilePath();
    // In the data folder itself, so that nothing is left elsewhere; a name in
    // the temporary folder where the path is too long for a socket's address.
    const QString inFolder = canonical + QStringLiteral("/running.socket");
    if (QFile::encodeName(inFolder).size() < 100)
        return inFolder;
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("corvalle-lyrabel-") + QString::fromLatin1(hash);
}

bool OneProgram::takeOrHandOver()
{
    if (!QDir().mkpath(folder_))
        return true;  // nothing can be kept there; the run goes on without the guard
    // The lock decides (a lock left by a program that died is taken over);
    // the socket only carries the request to come to the front.
    lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/running.lock"));
    if (lock_->tryLock(0))
        return true;
    if (lock_->error() != QLockFile::LockFailedError)
        return true;  // a folder it cannot write: nothing to overwrite either
    lock_.reset();
    // The running program may still be starting: its socket comes soon after its lock.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName(folder_));
        if (socket.waitForConnected(500)) {
            socket.write(toFrontMessage);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(1000);
            return false;
        }
        QThread::msleep(50);
    }
    return false;
}

void OneProgram::answer(std::function<void()> toFront)
{
    if (!lock_ || !lock_->isLocked())
        return;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(folder_);
    // A socket left by a program that died: we hold the lock, so it is no one's.
    QLocalServer::removeServer(name);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this, toFront] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [socket, toFront] {
                if (socket->readAll().contains(toFrontMessage.trimmed()))
                    toFront();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

namespace {
int signalPipe[2] = {-1, -1};
void onEndSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[0], &c, 1);
}
}  // namespace

void endCleanlyOnSignals()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] const auto n = ::read(signalPipe[1], &c, 1);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(s, &action, nullptr);
}

}  // namespace learner

// Corvalle Lyrabel — one program per data folder.
#include "learner/oneprogram.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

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

}  // namespace learner

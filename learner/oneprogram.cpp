// Corvalle Lyrabel — one program per data folder.
//
// Sections: the socket's place · taking the folder or handing over ·
// answering · ending on signals
#include "learner/oneprogram.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace learner {

namespace {

const QByteArray toFrontMessage = "front\n";
// A start that connects and says nothing is let go after this long; no more
// than this many are heard at once.
constexpr int clientTimeoutMs = 2000;
constexpr std::size_t maxClients = 8;

// The address of `path`, false when it does not fit.
bool addressOf(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

void closeFd(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

OneProgram::OneProgram(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(dataFolder)
{
}

OneProgram::~OneProgram()
{
    for (const Client& c : clients_) {
        delete c.notifier;  // before its descriptor closes
        delete c.timeout;
        closeFd(c.fd);
    }
    delete listening_;
    closeFd(listener_);
    // Removed only while it is still the socket this program made.
    struct stat now {};
    if (!boundPath_.isEmpty() && ::lstat(boundPath_.constData(), &now) == 0 && S_ISSOCK(now.st_mode) &&
        now.st_dev == boundDevice_ && now.st_ino == boundInode_)
        ::unlink(boundPath_.constData());
}

// ------------------------------------------------------ the socket's place

QString OneProgram::socketPath(const QString& dataFolder)
{
    const QString canonical = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    // In the data folder itself, so that nothing is left elsewhere; a name in
    // the temporary folder where the path is too long for a socket's address.
    sockaddr_un address;
    const QString inFolder = canonical + QStringLiteral("/running.socket");
    if (addressOf(QFile::encodeName(inFolder), address))
        return inFolder;
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    const QString inTemp = QDir::tempPath() + QStringLiteral("/corvalle-lyrabel-") + QString::fromLatin1(hash);
    return addressOf(QFile::encodeName(inTemp), address) ? inTemp : QString();
}

// ----------------------------------------- taking the folder or handing over

bool OneProgram::takeOrHandOver(std::chrono::milliseconds wait)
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
    sockaddr_un address;
    const bool fits = addressOf(QFile::encodeName(socketPath(folder_)), address);
    // The running program may still be starting: its socket comes soon after its lock.
    const QDeadlineTimer deadline(wait);
    while (fits) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int connected = -1;
        if (fd >= 0) {
            do
                connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            while (connected != 0 && errno == EINTR);
        }
        if (connected == 0) {
            // Six bytes fit any socket's buffer: the running program reads
            // them whenever its event loop comes to it.
            ssize_t sent;
            do
                sent = ::send(fd, toFrontMessage.constData(), std::size_t(toFrontMessage.size()), MSG_NOSIGNAL);
            while (sent < 0 && errno == EINTR);
            closeFd(fd);
            if (sent == toFrontMessage.size())
                return false;
        } else {
            closeFd(fd);
        }
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(QStringLiteral("corvalle-lyrabel: another Corvalle Lyrabel keeps the work in %1, "
                                           "but it could not be brought to the front")
                                .arg(QDir::toNativeSeparators(folder_))));
    return false;
}

// ---------------------------------------------------------------- answering

bool OneProgram::answer(std::function<void()> toFront)
{
    if (!lock_ || !lock_->isLocked() || listener_ >= 0)
        return false;
    toFront_ = std::move(toFront);
    const QByteArray path = QFile::encodeName(socketPath(folder_));
    sockaddr_un address;
    if (!addressOf(path, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left by a program that died: we hold the lock, so it is no one's.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        closeFd(fd);
        return false;
    }
    struct stat made {};
    if (::lstat(path.constData(), &made) == 0) {
        boundPath_ = path;
        boundDevice_ = made.st_dev;
        boundInode_ = made.st_ino;
    }
    // Only this user may ask; every request is checked for its sender too.
    ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    if (::listen(fd, int(maxClients)) != 0) {
        closeFd(fd);
        return false;
    }
    listener_ = fd;
    listening_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &OneProgram::accept);
    return true;
}

void OneProgram::accept()
{
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;  // none waiting (or out of descriptors: tried again on the next)
        }
        ucred peer{};
        socklen_t size = sizeof peer;
        const bool ours = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
        if (!ours) {
            closeFd(fd);
            continue;
        }
        // The newest is heard: starts that say nothing cannot shut out a real one.
        if (clients_.size() >= maxClients)
            drop(clients_.front().fd);
        Client c{fd, new QSocketNotifier(fd, QSocketNotifier::Read, this), new QTimer(this), {}};
        connect(c.notifier, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
        c.timeout->setSingleShot(true);
        connect(c.timeout, &QTimer::timeout, this, [this, fd] { drop(fd); });
        c.timeout->start(clientTimeoutMs);
        clients_.push_back(c);
    }
}

void OneProgram::readFrom(int fd)
{
    const auto c = std::find_if(clients_.begin(), clients_.end(), [fd](const Client& x) { return x.fd == fd; });
    if (c == clients_.end())
        return;
    char buffer[64];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (n > 0 && c->received.size() < 64)
        c->received.append(buffer, qsizetype(n));
    const bool asked = c->received.contains(toFrontMessage.trimmed());
    if (asked || n <= 0 || c->received.size() >= 64) {
        drop(fd);
        if (asked && toFront_)
            toFront_();
    }
}

void OneProgram::drop(int fd)
{
    const auto c = std::find_if(clients_.begin(), clients_.end(), [fd](const Client& x) { return x.fd == fd; });
    if (c == clients_.end())
        return;
    // Called from their own signals: deleted once back in the event loop.
    c->notifier->setEnabled(false);
    c->notifier->deleteLater();
    c->timeout->stop();
    c->timeout->deleteLater();
    closeFd(c->fd);
    clients_.erase(c);
}

// -------------------------------------------------------- ending on signals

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

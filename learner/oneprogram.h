// Corvalle Lyrabel — one program per data folder: a second start with the
// same folder brings the running program's lesson window to the front and
// ends, so that two programs never overwrite each other's kept work.
//
// A lock file decides which program keeps the folder; a local (AF_UNIX)
// socket carries a second start's request to come to the front. Plain
// sockets with a QSocketNotifier: Qt Network would cost every start its
// library for this one message.
#pragma once

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;
class QSocketNotifier;
class QTimer;

namespace learner {

class OneProgram : public QObject {
    Q_OBJECT
public:
    // `dataFolder`: the folder the kept work lives in.
    explicit OneProgram(const QString& dataFolder, QObject* parent = nullptr);
    ~OneProgram() override;  // closes the socket and removes its file

    // Takes the folder for this program. False when another program holds
    // it; that one has then been asked to come to the front (tried for up to
    // `wait` while it may still be starting).
    bool takeOrHandOver(std::chrono::milliseconds wait = std::chrono::seconds(5));
    // Brings this program to the front when another start asks (`toFront`).
    // False when no socket could be made (the folder stays this program's;
    // a second start then ends without bringing it forward).
    bool answer(std::function<void()> toFront);

    // The socket's path: "running.socket" in the data folder, or, where that
    // path is too long for a socket's address, a name made from the folder's
    // in the temporary folder. Empty when even that does not fit.
    static QString socketPath(const QString& dataFolder);

private:
    void accept();
    void readFrom(int client);
    void drop(int client);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::function<void()> toFront_;
    int listener_ = -1;
    QSocketNotifier* listening_ = nullptr;
    QByteArray boundPath_;  // the socket file this program made
    quint64 boundDevice_ = 0, boundInode_ = 0;
    struct Client {
        int fd;
        QSocketNotifier* notifier;
        QTimer* timeout;
        QByteArray received;
    };
    std::vector<Client> clients_;
};

// SIGTERM, SIGHUP and SIGINT (a session ending, Ctrl+C) end the event loop
// as closing the lesson window does, so that the work is saved and the
// socket removed.
void endCleanlyOnSignals();

}  // namespace learner

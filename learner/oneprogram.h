// Corvalle Lyrabel — one program per data folder: a second start with the
// same folder brings the running program's lesson window to the front and
// ends, so that two programs never overwrite each other's kept work.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace learner {

class OneProgram : public QObject {
    Q_OBJECT
public:
    // `dataFolder`: the folder the kept work lives in.
    explicit OneProgram(const QString& dataFolder, QObject* parent = nullptr);
    ~OneProgram() override;

    // Takes the folder for this program. False when another program holds
    // it; that one has then been asked to come to the front.
    bool takeOrHandOver();
    // Brings this program to the front when another start asks (`toFront`).
    void answer(std::function<void()> toFront);

    // The local socket's name: one per data folder.
    static QString serverName(const QString& dataFolder);

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

// SIGTERM, SIGHUP and SIGINT (a session ending, Ctrl+C) end the event loop
// as closing the lesson window does, so that the work is saved and the
// socket removed.
void endCleanlyOnSignals();

}  // namespace learner

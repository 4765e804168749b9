// Corvalle Lyrabel — the learner's kept work in memory, and its saving: at
// most a second after a change, off the GUI thread, and at exit.
#pragma once

#include "learner/workfile.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

namespace learner {

class WorkStore : public QObject {
    Q_OBJECT
public:
    // `path` empty: a guest run, nothing read or written. `windows`: the
    // worksheets' instance names, the only ones a file may speak of.
    WorkStore(const QString& path, const QSet<QString>& windows, QObject* parent = nullptr);
    ~WorkStore() override;  // saves what is not saved yet

    // Reads the file, once (later calls do nothing); then loaded(). A bad
    // one is moved aside and the start is fresh; the problem is reported
    // once (problem()).
    void load();
    bool isLoaded() const { return loaded_; }
    const QString& path() const { return path_; }
    bool isGuest() const { return path_.isEmpty(); }

    Work& work() { return work_; }
    const Work& work() const { return work_; }
    bool muted() const { return work_.muted; }

    // Something in work() changed: saved within `saveDelayMs`.
    void changed();
    // Writes now, on this thread, if anything is unsaved (at exit).
    void saveNow();
    // Starts a save off the GUI thread now, as the timer does after a change.
    void saveInBackground();
    // Whether everything changed has been written.
    bool isSaved() const { return savedGeneration_ == generation_; }
    // The sheet was started over: its next check counts as a first one again.
    void startedOver(const QString& window, int sheet);

    static constexpr int saveDelayMs = 700;

public slots:
    // A check of a sheet (from 1): kept with the time and whether it is the
    // sheet's first since it was started (over).
    void recordCheck(const QString& window, int sheet, int right, int total);
    void setMuted(bool muted);
    // The items a check of a sheet asked (family, item key, right), each
    // moved through its boxes and logged; then itemsChanged().
    void recordItems(const QString& window, int sheet, const std::vector<ItemAnswer>& answers);

signals:
    // The file has been read: muted() and the kept checks are known.
    void loaded();
    // A fault the learner is told of once: a bad file, or work not saved.
    void problem(const QString& text);
    void checksChanged();
    void itemsChanged();
    // A save ended (off the GUI thread's work): empty `error` when written.
    void saved(const QString& error);

private:
    void finished(quint64 generation, const QString& error);
    void readFile();
    QString path_;
    QSet<QString> windows_;
    Work work_;
    QTimer timer_;
    QThreadPool writer_;  // one thread: saves are written in order
    quint64 generation_ = 0;
    quint64 savedGeneration_ = 0;
    bool toldNotSaved_ = false;
    bool loaded_ = false;
};

}  // namespace learner

// Corvalle Lyrabel — the kept work in memory and its saving.
#include "learner/workstore.h"

#include <QDir>
#include <QPointer>

namespace learner {

WorkStore::WorkStore(const QString& path, const QSet<QString>& windows, QObject* parent)
    : QObject(parent), path_(path), windows_(windows)
{
    // Single-shot, so a burst of changes waits for one save rather than one save per change.
    timer_.setSingleShot(true);
    timer_.setInterval(saveDelayMs);
    connect(&timer_, &QTimer::timeout, this, &WorkStore::saveInBackground);
    // One thread with no expiry: background saves run one after another in start order, and the
    // thread is kept between them.
    writer_.setMaxThreadCount(1);
    writer_.setExpiryTimeout(-1);
}

WorkStore::~WorkStore()
{
    // Whoever listens may be going too.
    blockSignals(true);
    // Waits for any background write, then writes whatever is still unsaved on this thread.
    saveNow();
}

void WorkStore::load()
{
    // Later calls return at once, so the file is read and loaded() emitted only the first time.
    if (loaded_)
        return;
    loaded_ = true;
    readFile();
    // Changes made before the file was read wait for it.
    if (!isGuest() && !isSaved())
        timer_.start();
    emit loaded();
}

void WorkStore::readFile()
{
    if (isGuest())
        return;
    removeLeftTemporaries(path_);
    ReadResult r = readWorkFile(path_, windows_);
    if (r.status == ReadResult::Status::Read) {
        // Anything changed before the file was read (a mute, a check) stays.
        const Work early = std::exchange(work_, std::move(r.work));
        if (early.muted != Work().muted)
            work_.muted = early.muted;
        // Early checks go after the file's ones, and early answers are replayed through recordItem
        // as if they had just been given.
        work_.checks.insert(work_.checks.end(), early.checks.begin(), early.checks.end());
        work_.checkedSheets.unite(early.checkedSheets);
        for (const ItemAnswer& a : early.answers)
            recordItem(work_, a);
        return;
    }
    // With no file the store starts empty, and the first save writes a new one.
    if (r.status == ReadResult::Status::Missing)
        return;
    const QString shown = QDir::toNativeSeparators(path_);
    const QString aside = moveAside(path_, QDateTime::currentDateTime());
    if (aside.isEmpty()) {
        // Writing would replace the only copy of what the learner kept.
        emit problem(QStringLiteral("The kept work in %1 could not be used: %2. The worksheets start empty, "
                                    "and nothing is saved while the program runs, so that the file stays as it is")
                         .arg(shown, r.problem));
        // An empty path makes isGuest() true, so no later save can overwrite the file that could
        // not be moved aside.
        path_.clear();
        return;
    }
    emit problem(QStringLiteral("The kept work in %1 could not be used: %2. The worksheets start empty; "
                                "the old file was kept as %3")
                     .arg(shown, r.problem, QDir::toNativeSeparators(aside)));
}

void WorkStore::changed()
{
    // isSaved() compares this count with savedGeneration_. For example, after changes 1 to 3 and a
    // finished save of generation 2, the work still counts as unsaved.
    ++generation_;
    // A running timer is not restarted, so a save starts at most saveDelayMs after the first
    // unsaved change, even while changes keep coming.
    if (!isGuest() && !timer_.isActive())
        timer_.start();
}

void WorkStore::saveInBackground()
{
    // Never over a file not read yet.
    if (isGuest() || isSaved() || !loaded_)
        return;
    // Taken together with the copy, so a finished save marks only what that copy held.
    const quint64 generation = generation_;
    // The QPointer lets the queued reply do nothing if the store was destroyed while the write
    // ran.
    QPointer<WorkStore> self(this);
    // Work's containers are shared until written to: the copy is cheap, and
    // the JSON is made on the writer's thread.
    writer_.start([self, work = work_, path = path_, generation] {
        const QString error = writeWorkFile(path, toJson(work));
        QMetaObject::invokeMethod(self, [self, generation, error] {
            if (self)
                self->finished(generation, error);
        }, Qt::QueuedConnection);
    });
}

void WorkStore::finished(quint64 generation, const QString& error)
{
    if (error.isEmpty()) {
        // std::max keeps the saved mark from moving back to an older generation.
        savedGeneration_ = std::max(savedGeneration_, generation);
        toldNotSaved_ = false;
    } else if (!toldNotSaved_) {
        toldNotSaved_ = true;
        emit problem(QStringLiteral("Your work could not be saved in %1: %2. It is kept while the program runs, "
                                    "and saving is tried again with your next change")
                         .arg(QDir::toNativeSeparators(path_), error));
    }
    emit saved(error);
}

void WorkStore::saveNow()
{
    timer_.stop();
    // Waiting first means this write cannot run alongside a background write and lands after it.
    writer_.waitForDone();
    if (isGuest() || isSaved())
        return;
    // Reading the file first keeps it from being overwritten unread. Reading can clear the path,
    // which is why isGuest() is checked again.
    if (!loaded_)
        load();
    if (isGuest())
        return;
    const QString error = writeWorkFile(path_, toJson(work_));
    // On failure the generation stays unsaved, and nothing is reported from here.
    if (error.isEmpty())
        savedGeneration_ = generation_;
}

void WorkStore::startedOver(const QString& window, int sheet)
{
    // The key is window and sheet, so "w" and 3 give "w/3". Removing it makes the next check of
    // that sheet count as a first one.
    work_.checkedSheets.remove(QStringLiteral("%1/%2").arg(window).arg(sheet));
    changed();
}

void WorkStore::recordCheck(const QString& window, int sheet, int right, int total)
{
    // A rejected check changes nothing and triggers no save.
    if (!windows_.contains(window) || sheet < 1 || total < 0 || right < 0 || right > total)
        return;
    const QString key = QStringLiteral("%1/%2").arg(window).arg(sheet);
    const bool first = !work_.checkedSheets.contains(key);
    work_.checkedSheets.insert(key);
    work_.checks.push_back({window, sheet, right, total, QDateTime::currentDateTimeUtc(), first});
    // Drops the oldest check, so only the newest maxChecks are kept.
    if (work_.checks.size() > maxChecks)
        work_.checks.erase(work_.checks.begin());
    changed();
    emit checksChanged();
}

void WorkStore::recordItems(const QString& window, int sheet, const std::vector<ItemAnswer>& answers)
{
    if (!windows_.contains(window) || sheet < 1 || answers.empty())
        return;
    // Whole seconds, as the file keeps them.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    // Each answer is a copy, so stamping it leaves the caller's vector as it was.
    for (ItemAnswer a : answers) {
        // Invalid answers are skipped, but changed() still follows even if every answer was
        // skipped.
        if (!itemFamilies().contains(a.family) || a.item.isEmpty() || a.item.size() > maxItemKey)
            continue;
        a.when = now;
        a.window = window;
        a.sheet = sheet;
        recordItem(work_, a);
    }
    changed();
    emit itemsChanged();
}

void WorkStore::setMuted(bool muted)
{
    // An unchanged value starts no save.
    if (muted == work_.muted)
        return;
    work_.muted = muted;
    changed();
}

}  // namespace learner

// Corvalle Lyrabel — the learner's kept work and its file: a versioned JSON
// format, one reader that skips what it cannot use, one writer that replaces
// the file whole. Qt Core only, so that it can be tested without windows.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>

#include <deque>
#include <vector>

namespace learner {

// What one worksheet window holds: edit fields' texts, ticks and every
// notebook's selected page (the sheets and each answer key), each by key
// (see windowwork.h).
// A practice sheet in place of one of the window's sheets: its seed (the
// sheet is drawn again from it, never stored), the version of the generator
// that drew it (another version would draw another sheet from the seed) and
// what was typed on it. Files from before the version was kept hold none:
// their sheets were drawn by the generators' first versions.
struct PracticeWork {
    quint64 seed = 0;   // at most maxSeed
    int generator = 1;  // from 1
    QMap<QString, QString> fields;
    QMap<QString, bool> ticks;
    friend bool operator==(const PracticeWork&, const PracticeWork&) = default;
};

struct WindowWork {
    QMap<QString, QString> fields;  // the book's sheets, also of a sheet that shows practice
    QMap<QString, bool> ticks;
    QMap<QString, int> tabs;
    QMap<int, PracticeWork> practice;  // by sheet (from 1)
    friend bool operator==(const WindowWork&, const WindowWork&) = default;
};

// Seeds stay below 2^53 so that a JSON number holds them exactly.
inline constexpr quint64 maxSeed = (quint64{1} << 53) - 1;

// One check of a sheet. `sheet` counts from 1, as the sheet tabs read.
struct Check {
    QString window;
    int sheet = 1;
    int right = 0;
    int total = 0;
    QDateTime when;  // UTC
    bool first = false;  // the first check of the sheet since it was started (over)
    friend bool operator==(const Check&, const Check&) = default;
};

// Where one item of the book stands (see diagrams/items.h): its box (1..3)
// and how often it was answered right and wrong, and when last.
struct ItemRecord {
    int box = 1;
    int right = 0;
    int wrong = 0;
    QDateTime last;  // UTC
    friend bool operator==(const ItemRecord&, const ItemRecord&) = default;
};

// One item answered in one check.
struct ItemAnswer {
    QDateTime when;  // UTC
    QString window;
    int sheet = 1;
    QString family;  // "staff"
    QString item;    // "treble:3"
    bool right = false;
    friend bool operator==(const ItemAnswer&, const ItemAnswer&) = default;
};

struct Work {
    QMap<QString, WindowWork> windows;  // by instance name ("mcmc")
    bool muted = false;
    std::vector<Check> checks;           // oldest first
    QSet<QString> checkedSheets;         // "mcmc/1": checked since last started over
    QMap<QString, QMap<QString, ItemRecord>> items;  // by family, then item key
    std::deque<ItemAnswer> answers;      // oldest first; the oldest go one by one
    QString learnerName;                 // as typed in Progress ("Name"); at most maxNameLength
    friend bool operator==(const Work&, const Work&) = default;
};

// What exists to restore into: the keys of one window and how many pages each
// of its notebooks has; only what fits is restored.
struct WindowShape {
    QSet<QString> fields;
    QSet<QString> ticks;
    QMap<QString, int> tabs;  // key → number of pages
    int sheets = 1;
};

inline constexpr int formatVersion = 1;
// Larger files are not read: a full file (every field filled) is some 30 KB.
inline constexpr qint64 maxFileBytes = 32 * 1024 * 1024;
// Longer texts are neither written nor restored (a stray paste of megabytes
// would otherwise be rewritten every second).
inline constexpr qsizetype maxTextLength = 64 * 1024;
// Only the latest checks are kept.
inline constexpr std::size_t maxChecks = 20000;
// Only the latest answers are kept: a year of daily practice, a dozen sheets
// of twenty places a day, is some 90,000.
inline constexpr std::size_t maxAnswers = 120000;
// The items the book asks are a few hundred; past this, the ones asked least
// recently give way.
inline constexpr int maxItems = 4000;
// Item keys and family names longer than this are no item of the book.
inline constexpr qsizetype maxItemKey = 48;

// The families item records may name (diagrams/items.h's ids).
const QSet<QString>& itemFamilies();
// Records one answered item: its box moves, its counts grow, the answer is
// logged; past the limits the oldest give way.
void recordItem(Work& work, const ItemAnswer& answer);
// Keeps work.items and work.answers within their limits (oldest out).
void boundItems(Work& work);

inline constexpr qsizetype maxNameLength = 200;

QByteArray toJson(const Work& work);
// A copy of the learner's progress for a teacher: the name, every check's
// score and every item's box, never what was typed or ticked. The same
// format (fromJson() reads it, with no windows' typing in it).
QByteArray progressCopyJson(const Work& work);

struct ReadResult {
    enum class Status { Read, Missing, Bad };
    Status status = Status::Missing;
    Work work;
    QString problem;  // for Bad: what is wrong with the file, in a user's words
    int skipped = 0;  // values that did not fit and were left out
};
// Reads a file's bytes; values of the wrong type or range, and checks of
// windows not among `windows`, are skipped one by one.
ReadResult fromJson(const QByteArray& bytes, const QSet<QString>& windows);
ReadResult readWorkFile(const QString& path, const QSet<QString>& windows);
// Leaves out of `work` what does not fit the window as built (keys it does
// not have, pages it does not have, sheets it does not have); returns how
// many values were left out.
int fitToShape(Work& work, const QString& window, const WindowShape& shape);

// Replaces the file whole (a temporary file renamed over it), mode 0600,
// making its folder if needed. Returns an empty string, or what went wrong.
QString writeWorkFile(const QString& path, const QByteArray& json);

// Removes what saves cut short by a crash left beside the file (its
// temporary files, "work.json.XXXXXX"). Only while no other program saves there.
void removeLeftTemporaries(const QString& path);

// Where the file lives: <XDG data folder>/corvalle-lyrabel/work.json.
QString workFilePath();
// Moves a bad file aside to "<path>.bad-<date and time>" (never over another);
// returns the new name, or an empty string when it could not be moved.
QString moveAside(const QString& path, const QDateTime& now);

}  // namespace learner

// Corvalle Lyrabel — the kept work's file: round trips, values that do not
// fit, bad files moved aside, and writing where it cannot be written.
#include "owndata.h"

#include "learner/progress.h"
#include "learner/workfile.h"
#include "learner/workstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

using namespace learner;

namespace {

// The window names every read and store in these tests is told exist; data under any other name,
// such as "LessonBook" or "nowhere", is counted as skipped, and tests whose answers name "btb"
// pass a set with that name added.
const QSet<QString> windows{QStringLiteral("mcmc"), QStringLiteral("sbbs"), QStringLiteral("ssc")};

// The shape the tests restore into: mcmc has one sheet, sbbs three.
WindowShape mcmcShape()
{
    WindowShape s;
    s.fields = {QStringLiteral("#0"), QStringLiteral("#1"), QStringLiteral("notesField")};
    // A tab is given with its number of pages, so "AnswerKey" here takes 0 or 1; the shape lists
    // no ticks, which is why a tick in mcmc is skipped in valuesThatDoNotFit.
    s.tabs = {{QStringLiteral("AnswerKey"), 2}};
    return s;
}
WindowShape sbbsShape()
{
    WindowShape s;
    s.fields = {QStringLiteral("#0"), QStringLiteral("#5")};
    // With three sheets, a "Sheets" value of 2 fits and 3 is already out of range, as the "all
    // fits" and "sheet out of range" rows expect.
    s.tabs = {{QStringLiteral("Sheets"), 3}, {QStringLiteral("AnswerKey#1"), 2}};
    s.sheets = 3;
    return s;
}
WindowShape sscShape()
{
    WindowShape s;
    // Only ticks and six sheets, so the round trip's "Sheets" value of 5 is the last sheet this
    // shape allows.
    s.ticks = {QStringLiteral("#0"), QStringLiteral("#215")};
    s.tabs = {{QStringLiteral("Sheets"), 6}};
    s.sheets = 6;
    return s;
}

Work fitted(Work w)
{
    // The counts of skipped values that fitToShape returns are dropped here; roundTrip uses this
    // only to check that fitting leaves its rows unchanged.
    fitToShape(w, QStringLiteral("mcmc"), mcmcShape());
    fitToShape(w, QStringLiteral("sbbs"), sbbsShape());
    fitToShape(w, QStringLiteral("ssc"), sscShape());
    return w;
}

QDateTime at(const char* iso)
{
    // Rows give times both with and without milliseconds; each is parsed and turned to UTC before
    // use.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

// A document with `windowsJson` as its "windows" member and the rest given.
QByteArray file(const QByteArray& windowsJson, const QByteArray& rest = {})
{
    // For example, file("{}", R"("name":7)") gives
    // {"application":"corvalle-lyrabel","version":1,"windows":{},"name":7}; badFiles shows the
    // application and version members decide whether a file is taken at all.
    return R"({"application":"corvalle-lyrabel","version":1,"windows":)" + windowsJson
           + (rest.isEmpty() ? QByteArray() : "," + rest) + "}";
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed QVERIFY here only returns from this helper, and the calling test carries on past
    // it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A tmpfs of `size` mounted for the test's life; unmounted also when a check fails.
struct Mount {
    // The folder the tmpfs is mounted on, kept so the destructor can unmount it.
    QString at;
    // True only when running as root and mount exited with 0; callers skip the row or fall back to
    // file modes when it stays false.
    bool ok = false;
    Mount(const QString& dir, const QString& options)
        : at(dir)
    {
        // Without root no mount is tried, so ok stays false.
        if (geteuid() != 0)
            return;
        ok = QProcess::execute(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                QStringLiteral("tmpfs"), dir}) == 0;
    }
    // Unmounts only what this object mounted; held in a unique_ptr, it also runs when a check
    // returns from the test early.
    ~Mount()
    {
        if (ok)
            QProcess::execute(QStringLiteral("umount"), {at});
    }
};

}  // namespace

// Each slot ending in _data fills a table whose rows QtTest feeds, one by one, to the slot of the
// same name without the suffix.
class TestWorkFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void valuesThatDoNotFit_data();
    void valuesThatDoNotFit();
    void badFiles_data();
    void badFiles();
    void fileModeAndReplace();
    void unwritable_data();
    void unwritable();
    void checksAndFirst();
    void changesBeforeTheFileIsRead();
    void latestAndBest_data();
    void latestAndBest();
    void itemBoxes_data();
    void itemBoxes();
    void itemValuesThatDoNotFit_data();
    void itemValuesThatDoNotFit();
    void itemLimits();
    void progressCopy();
};

void TestWorkFile::roundTrip_data()
{
    QTest::addColumn<Work>("work");
    Work empty;
    // Default-constructed work must survive writing and reading unchanged too.
    QTest::newRow("nothing kept") << empty;

    Work typed;
    typed.windows[QStringLiteral("mcmc")].fields = {{QStringLiteral("#0"), QStringLiteral("D F# A")},
                                                     {QStringLiteral("notesField"), QString()}};
    typed.windows[QStringLiteral("mcmc")].tabs = {{QStringLiteral("AnswerKey"), 1}};
    QTest::newRow("text and answer tab") << typed;

    Work odd;
    // Non-Latin letters, a character outside the Basic Multilingual Plane, a quote and a backslash
    // that JSON must escape, then NUL, tab, newline and escape control characters.
    odd.windows[QStringLiteral("mcmc")].fields = {
        {QStringLiteral("#0"), QStringLiteral("Bb \u05D0\u05D1 \U0001D11E \"quoted\" \\ back")},
        {QStringLiteral("#1"), QString(QChar(0)) + QStringLiteral("\t\n\x1b end")}};
    QTest::newRow("any characters") << odd;

    Work ticks;
    ticks.windows[QStringLiteral("ssc")].ticks = {{QStringLiteral("#0"), true}, {QStringLiteral("#215"), false}};
    ticks.windows[QStringLiteral("ssc")].tabs = {{QStringLiteral("Sheets"), 5}};
    // Sheet 5 is the last of the six sheets sscShape allows.
    ticks.muted = true;
    QTest::newRow("ticks, last sheet, muted") << ticks;

    Work scores;
    // A check is window, sheet, right, total, time and whether it was the first; the .250 keeps
    // milliseconds in play, so they must come back exactly.
    scores.checks = {{QStringLiteral("sbbs"), 3, 7, 9, at("2026-12-01T10:00:00.250Z"), true},
                     {QStringLiteral("sbbs"), 3, 9, 9, at("2026-12-01T10:05:00.000Z"), false},
                     {QStringLiteral("mcmc"), 1, 0, 12, at("2026-12-02T08:00:00.000Z"), true}};
    // Checked sheets are kept as "window/sheet" strings.
    scores.checkedSheets = {QStringLiteral("sbbs/3"), QStringLiteral("mcmc/1")};
    QTest::newRow("checks") << scores;

    Work items;
    items.items[QStringLiteral("staff")] = {{QStringLiteral("treble:3"), {1, 2, 3, at("2026-12-01T10:00:00Z")}},
                                            {QStringLiteral("bass:8"), {3, 4, 0, at("2026-12-02T10:00:00Z")}}};
    items.items[QStringLiteral("beats")] = {{QStringLiteral("quarter:3/4"), {2, 1, 0, at("2026-12-03T10:00:00Z")}}};
    // An answer is time, window, sheet, family, item key and whether it was right, the same order
    // as the one-line text form in itemValuesThatDoNotFit_data.
    items.answers = {{at("2026-12-01T10:00:00Z"), QStringLiteral("sbbs"), 2, QStringLiteral("beats"),
                      QStringLiteral("quarter:3/4"), true},
                     {at("2026-12-01T10:00:00Z"), QStringLiteral("mcmc"), 1, QStringLiteral("chords"),
                      QStringLiteral("chord:Eb:major"), false}};
    QTest::newRow("items and answers") << items;

    Work named;
    // A non-ASCII letter, an apostrophe and double quotes in the name.
    named.learnerName = QStringLiteral("Zoë O'Brien \"Z\"");
    QTest::newRow("the learner's name") << named;

    Work longest;
    // Text of exactly maxTextLength is kept; the "10 MiB text" row shows that much longer text is
    // dropped.
    longest.windows[QStringLiteral("sbbs")].fields = {{QStringLiteral("#5"), QString(maxTextLength, u'x')}};
    QTest::newRow("longest text kept") << longest;
}

void TestWorkFile::roundTrip()
{
    QFETCH(Work, work);
    // Each row must come back as Read with nothing skipped and equal to what was written.
    const ReadResult r = fromJson(toJson(work), windows);
    QCOMPARE(r.status, ReadResult::Status::Read);
    QCOMPARE(r.skipped, 0);
    // Fitting to the restore shapes must also leave each row unchanged, so every row holds only
    // values the shapes accept.
    QVERIFY(fitted(r.work) == work);
    QVERIFY(r.work == work);
}

void TestWorkFile::valuesThatDoNotFit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("keptField");  // what mcmc's "#0" holds afterwards
    QTest::addColumn<int>("sbbsSheet");      // sbbs's "Sheets" tab, -1 when not restored

    // Every row keeps this one good field, so each row also checks that bad values nearby do not
    // cost the good one.
    const QByteArray good = R"("#0":"kept")";
    QTest::newRow("all fits") << file(R"({"mcmc":{"fields":{)" + good + R"(}},"sbbs":{"tabs":{"Sheets":2}}})")
                              << 0 << "kept" << 2;
    QTest::newRow("field that does not exist")
        << file(R"({"mcmc":{"fields":{)" + good + R"(,"#99":"gone"}}})") << 1 << "kept" << -1;
    QTest::newRow("tick for a box that does not exist")
        << file(R"({"mcmc":{"fields":{)" + good + R"(},"ticks":{"#0":true}}})") << 1 << "kept" << -1;
    // Sheets count from 0 here, so 3 equals the count of sbbs sheets and is one past the last.
    QTest::newRow("sheet out of range")
        << file(R"({"mcmc":{"fields":{)" + good + R"(}},"sbbs":{"tabs":{"Sheets":3}}})") << 1 << "kept" << -1;
    QTest::newRow("negative sheet")
        << file(R"({"mcmc":{"fields":{)" + good + R"(}},"sbbs":{"tabs":{"Sheets":-1}}})") << 1 << "kept" << -1;
    QTest::newRow("sheet not whole")
        << file(R"({"mcmc":{"fields":{)" + good + R"(}},"sbbs":{"tabs":{"Sheets":1.5}}})") << 1 << "kept" << -1;
    QTest::newRow("window that does not exist")
        << file(R"({"mcmc":{"fields":{)" + good + R"(}},"LessonBook":{"fields":{"#0":"x"}}})") << 1 << "kept" << -1;
    // The document as a whole is still read, with status Read, and only this one long field is
    // skipped.
    QTest::newRow("10 MiB text")
        << file(R"({"mcmc":{"fields":{"#0":"kept","#1":")" + QByteArray(10 * 1024 * 1024 - 64, 'a') + R"("}}})")
        << 1 << "kept" << -1;
    // Eight skips: "#1" as a number, notesField as null, ticks as an array, the AnswerKey tab as a
    // string, sbbs as a number, muted as a string, checks as an object and checkedSheets holding a
    // number.
    QTest::newRow("wrong types")
        << file(R"({"mcmc":{"fields":{)" + good + R"(,"#1":42,"notesField":null},"ticks":[],"tabs":{"AnswerKey":"1"}},"sbbs":7})",
                R"("muted":"yes","checks":{},"checkedSheets":[3])")
        << 8 << "kept" << -1;
    // 500 levels inside one value still parse and cost only that value; the 100000 levels in
    // badFiles_data make the whole file unreadable instead.
    QTest::newRow("deep nesting in a value")
        << file(R"({"mcmc":{"fields":{)" + good + R"(,"#1":)" + QByteArray(500, '[') + QByteArray(500, ']')
                + "}}}")
        << 1 << "kept" << -1;
    // C3 28 is not a valid two-byte UTF-8 sequence and FF never appears in UTF-8, so this text is
    // skipped while the rest of the file is read.
    QTest::newRow("invalid UTF-8 in one text")
        << file(R"({"mcmc":{"fields":{)" + good + ",\"#1\":\"bad \xC3\x28 and \xFF\"}}}") << 1 << "kept" << -1;
    // A high surrogate escape with no low surrogate after it cannot be turned into text.
    QTest::newRow("lone surrogate") << file(R"({"mcmc":{"fields":{)" + good + R"(,"#1":"\ud800x"}}})") << 1
                                    << "kept" << -1;
    // Of the five checks only the last is kept: 9 right of 3, sheet 4 past the three sbbs sheets,
    // "yesterday" as a time and an unknown window are each skipped.
    QTest::newRow("bad checks")
        << file(R"({"mcmc":{"fields":{)" + good + R"(}}})",
                R"("checks":[{"window":"mcmc","sheet":1,"right":9,"total":3,"when":"2026-01-01T00:00:00Z","first":true},)"
                R"({"window":"sbbs","sheet":4,"right":1,"total":3,"when":"2026-01-01T00:00:00Z","first":true},)"
                R"({"window":"sbbs","sheet":1,"right":1,"total":3,"when":"yesterday","first":true},)"
                R"({"window":"nowhere","sheet":1,"right":1,"total":3,"when":"2026-01-01T00:00:00Z","first":true},)"
                R"({"window":"sbbs","sheet":2,"right":1,"total":3,"when":"2026-01-01T00:00:00Z","first":false}])")
        << 4 << "kept" << -1;
}

void TestWorkFile::valuesThatDoNotFit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, skipped);
    QFETCH(QString, keptField);
    QFETCH(int, sbbsSheet);
    // Every row is readable as a whole; only its values differ in what they cost.
    ReadResult r = fromJson(bytes, windows);
    QCOMPARE(r.status, ReadResult::Status::Read);
    // Fitting adds its own skips to those found while reading, so a row's count covers both
    // stages.
    r.skipped += fitToShape(r.work, QStringLiteral("mcmc"), mcmcShape());
    r.skipped += fitToShape(r.work, QStringLiteral("sbbs"), sbbsShape());
    QCOMPARE(r.skipped, skipped);
    QCOMPARE(r.work.windows.value(QStringLiteral("mcmc")).fields.value(QStringLiteral("#0")), keptField);
    // -1 stands for "no Sheets tab restored", the default value() returns when the key is missing.
    QCOMPARE(r.work.windows.value(QStringLiteral("sbbs")).tabs.value(QStringLiteral("Sheets"), -1), sbbsSheet);
    // What was read writes back and reads again unchanged.
    QVERIFY(fromJson(toJson(r.work), windows).work == r.work);
}

void TestWorkFile::badFiles_data()
{
    // said is a piece of the problem message; unreadable marks rows where the path is made mode
    // 0000 or is a folder.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("unreadable");
    QTest::newRow("not JSON") << QByteArray("work, but not as we know it") << "could not be read" << false;
    QTest::newRow("cut short") << file(R"({"mcmc":{"fields":{"#0":"D F)") << "could not be read" << false;
    QTest::newRow("empty") << QByteArray() << "could not be read" << false;
    QTest::newRow("an array") << QByteArray("[1,2,3]") << "not a file of this program" << false;
    QTest::newRow("another program's") << QByteArray(R"({"application":"other","version":1})")
                                       << "not a file of this program" << false;
    QTest::newRow("no version") << QByteArray(R"({"application":"corvalle-lyrabel"})")
                                << "not a file of this program" << false;
    QTest::newRow("newer version") << QByteArray(R"({"application":"corvalle-lyrabel","version":2})")
                                   << "newer version" << false;
    // maxFileBytes characters of text plus the wrapper go past the limit, so the whole file is
    // refused.
    QTest::newRow("too large") << file(R"({"mcmc":{"fields":{"#0":")" + QByteArray(maxFileBytes, 'a') + R"("}}})")
                               << "larger than" << false;
    QTest::newRow("nested past the parser's limit") << QByteArray(100000, '[') << "could not be read" << false;
    QTest::newRow("unreadable") << file("{}") << "could not be opened" << true;
    // The bytes are not used: a folder is made at the path instead.
    QTest::newRow("a folder in its place") << QByteArray() << "could not be" << true;
}

void TestWorkFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    QFETCH(bool, unreadable);
    // The folder row is found by its data tag, since its other columns match the mode-0000 row.
    const bool folder = QLatin1String(QTest::currentDataTag()) == QLatin1String("a folder in its place");
    // Root can read a mode-0000 file, so that row would not fail; the folder row still runs for
    // root.
    if (unreadable && !folder && geteuid() == 0)
        QSKIP("root reads a file of mode 0000");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.json"));
    if (folder) {
        // Making work.json/inside leaves a non-empty folder at the path, which is checked later to
        // be moved whole.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    } else {
        writeBytes(path, bytes);
        if (unreadable)
            QVERIFY(QFile::setPermissions(path, {}));
    }

    WorkStore store(path, windows);
    // The spy is attached before load so the one problem load reports is caught.
    QSignalSpy problems(&store, &WorkStore::problem);
    store.load();
    QCOMPARE(problems.size(), 1);
    const QString text = problems.front().front().toString();
    QVERIFY2(text.contains(said), qPrintable(text));
    // Whatever the file held, the store starts from empty work.
    QVERIFY(store.work() == Work());
    // Moved aside, never deleted, and named in the message.
    QVERIFY(!QFileInfo::exists(path));
    // AllEntries also matches a folder moved aside, not just files.
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("work.json.bad-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    // The message names the full path of the moved-aside entry, so the learner can find it.
    QVERIFY2(text.contains(dir.filePath(aside.front())), qPrintable(text));
    if (folder) {
        QVERIFY(QFileInfo::exists(dir.filePath(aside.front() + QStringLiteral("/inside"))));
        // After the folder is moved away, a save can make a new file at the old path.
        store.setMuted(true);
        store.saveNow();
        QCOMPARE(readWorkFile(path, windows).work.muted, true);
        return;
    }
    // The mode-0000 copy has to be made readable again before its bytes can be compared.
    QFile::setPermissions(dir.filePath(aside.front()), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile kept(dir.filePath(aside.front()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The moved file holds exactly the original bytes.
    QCOMPARE(kept.readAll(), bytes);

    // The next save writes a good file beside the old one.
    store.setMuted(true);
    store.saveNow();
    QCOMPARE(readWorkFile(path, windows).work.muted, true);
    // A good save adds no problem to the one from load.
    QCOMPARE(problems.size(), 1);
}

void TestWorkFile::fileModeAndReplace()
{
    QTemporaryDir dir;
    // None of these folders exist yet; an empty string back from writeWorkFile means the write,
    // folders included, succeeded.
    const QString path = dir.filePath(QStringLiteral("deeper/corvalle-lyrabel/work.json"));
    Work a;
    a.windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")] = QStringLiteral("first");
    QCOMPARE(writeWorkFile(path, toJson(a)), QString());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 07777 compares every permission bit, including setuid, setgid and sticky,
    // against 0600.
    QCOMPARE(st.st_mode & 07777, 0600u);
    // A file made wider by hand is narrowed again on the next save.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    a.windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")] = QStringLiteral("second");
    QCOMPARE(writeWorkFile(path, toJson(a)), QString());
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, 0600u);
    QCOMPARE(readWorkFile(path, windows).work, a);
    // Nothing but the file is left in the folder (no temporary files).
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("work.json")});
}

void TestWorkFile::unwritable_data()
{
    // Each row makes saving fail in its own way, and all must behave the same.
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk (small tmpfs)") << "tmpfs";
    QTest::newRow("full disk (file size limit)") << "rlimit";
    QTest::newRow("folder is a file") << "file";
}

void TestWorkFile::unwritable()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + QStringLiteral("/work.json");
    // A unique_ptr so the tmpfs is unmounted on every early return, and can be unmounted on
    // purpose with reset() later.
    std::unique_ptr<Mount> mount;
    if (how == QLatin1String("read-only")) {
        // A read-only tmpfs stops writes even for root; without the mount, a non-root run falls
        // back to owner read and search only, mode 0500.
        mount = std::make_unique<Mount>(folder, QStringLiteral("ro,size=64k"));
        if (!mount->ok) {
            // Root ignores folder modes, so without the mount there is no way to make this folder
            // unwritable.
            if (geteuid() == 0)
                QSKIP("no tmpfs to mount read-only here");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
    } else if (how == QLatin1String("tmpfs")) {
        // 16 KiB is less than the 40000 characters written below.
        mount = std::make_unique<Mount>(folder, QStringLiteral("size=16k"));
        if (!mount->ok)
            QSKIP("mounting a tmpfs needs root");
    } else if (how == QLatin1String("file")) {
        // A plain file named "plain" makes the save path's parent a file, so no folder can be made
        // there.
        writeBytes(folder + QStringLiteral("/plain"), "x");
        path = folder + QStringLiteral("/plain/work.json");
    }

    WorkStore store(path, windows);
    // Load runs before the spies exist, so only signals from the saves below are counted.
    store.load();
    QSignalSpy problems(&store, &WorkStore::problem);
    QSignalSpy saved(&store, &WorkStore::saved);
    // Large enough to overflow the small disk and the size limit.
    const QString big(40000, u'n');
    store.work().windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")] = big;
    rlimit old {};
    if (how == QLatin1String("rlimit")) {
        // Writing past RLIMIT_FSIZE sends SIGXFSZ, which would end the process; ignored, the write
        // fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // changed() starts a save, and saved carries an error text as its first argument, which is
    // empty only on success.
    store.changed();
    QVERIFY(saved.wait(5000));
    QVERIFY(!saved.front().front().toString().isEmpty());
    // The first failure is reported once through problem.
    QCOMPARE(problems.size(), 1);
    QVERIFY(!store.isSaved());
    // A second failing change says nothing more; the work stays in memory.
    store.work().windows[QStringLiteral("mcmc")].fields[QStringLiteral("#1")] = QStringLiteral("more");
    store.changed();
    // The second failure still emits saved, but problem stays at one.
    QVERIFY(saved.wait(5000));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(store.work().windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")], big);
    // A failed save leaves nothing at the path.
    QVERIFY(!QFileInfo::exists(path));

    // Room again: the next change saves everything.
    if (how == QLatin1String("rlimit"))
        setrlimit(RLIMIT_FSIZE, &old);
    // Unmounting brings back the plain folder beneath the mount.
    mount.reset();
    // Owner write is given back for the non-root read-only fallback.
    if (how == QLatin1String("read-only"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A file in the folder's place is never cleared here, so there is nothing to recover.
    if (how == QLatin1String("file"))
        return;
    // setMuted is itself a change and leads to a save without a call to changed().
    store.setMuted(true);
    QVERIFY(saved.wait(5000));
    // last() is the newest emission, and its empty error text means this save succeeded.
    QCOMPARE(saved.last().front().toString(), QString());
    QVERIFY(store.isSaved());
    const ReadResult back = readWorkFile(path, windows);
    // Both the failed changes, kept in memory all along, reach the file in this one save.
    QCOMPARE(back.work.windows.value(QStringLiteral("mcmc")).fields.value(QStringLiteral("#0")), big);
    QCOMPARE(back.work.windows.value(QStringLiteral("mcmc")).fields.value(QStringLiteral("#1")), QStringLiteral("more"));
}

void TestWorkFile::checksAndFirst()
{
    // An empty path makes a guest store, as isGuest confirms below, and nothing is read or
    // written.
    WorkStore store(QString(), windows);
    store.recordCheck(QStringLiteral("sbbs"), 2, 3, 9);
    store.recordCheck(QStringLiteral("sbbs"), 2, 9, 9);
    store.recordCheck(QStringLiteral("sbbs"), 1, 1, 9);
    // Starting sbbs sheet 2 over makes its next check a first again, which is why the fourth kept
    // check is first.
    store.startedOver(QStringLiteral("sbbs"), 2);
    store.recordCheck(QStringLiteral("sbbs"), 2, 5, 9);
    // Not kept: no such window, sheet 0, more right than asked.
    store.recordCheck(QStringLiteral("LessonBook"), 1, 1, 1);
    // Sheets count from 1 for checks, so sheet 0 is not kept.
    store.recordCheck(QStringLiteral("sbbs"), 0, 1, 1);
    store.recordCheck(QStringLiteral("sbbs"), 1, 4, 3);
    const std::vector<Check>& c = store.work().checks;
    // Of the eight calls, only the first four are kept, in the order they were made.
    QCOMPARE(c.size(), 4u);
    const bool firsts[] = {true, false, true, true};
    const int rights[] = {3, 9, 1, 5};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(c[i].first, firsts[i]);
        QCOMPARE(c[i].right, rights[i]);
        // Each check is stamped with the current UTC time, allowed here to be up to a minute off.
        QVERIFY(qAbs(c[i].when.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }
    QVERIFY(store.isGuest());
}

void TestWorkFile::changesBeforeTheFileIsRead()
{
    // The program reads the file after its first paint: what changes before
    // (a mute, a check) waits for it, and joins what the file holds.
    QTemporaryDir dir;
    // The file is written before the store exists, so the store's changes have to join it after
    // load.
    const QString path = dir.filePath(QStringLiteral("work.json"));
    Work kept;
    kept.windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")] = QStringLiteral("kept");
    kept.checks = {{QStringLiteral("mcmc"), 1, 1, 2, at("2026-12-01T10:00:00.000Z"), true}};
    kept.checkedSheets = {QStringLiteral("mcmc/1")};
    QCOMPARE(writeWorkFile(path, toJson(kept)), QString());
    WorkStore store(path, windows);
    QSignalSpy saved(&store, &WorkStore::saved);
    store.setMuted(true);
    store.recordCheck(QStringLiteral("sbbs"), 2, 3, 4);
    // Before load the store saves nothing, even after twice the save delay, and the file still
    // holds only what was written.
    QVERIFY(!saved.wait(2 * WorkStore::saveDelayMs));
    QCOMPARE(readWorkFile(path, windows).work, kept);
    store.load();
    // Load joins the changes made earlier to the file, then a save follows.
    QVERIFY(saved.wait(5000));
    const Work now = readWorkFile(path, windows).work;
    QCOMPARE(now.muted, true);
    QCOMPARE(now.windows, kept.windows);
    // The check from the file comes first, then the one made before load.
    QCOMPARE(now.checks.size(), std::size_t(2));
    QCOMPARE(now.checks.back().window, QStringLiteral("sbbs"));
    // The sheet checked before load is added to the one already in the file.
    QCOMPARE(now.checkedSheets, (QSet<QString>{QStringLiteral("mcmc/1"), QStringLiteral("sbbs/2")}));
}

void TestWorkFile::latestAndBest_data()
{
    // Checks of sbbs sheet 2 as "right/total" in order; the latest and the
    // best by their place in that list (-1: none).
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("best");
    QTest::newRow("none") << QStringList{} << -1 << -1;
    QTest::newRow("one") << QStringList{"3/9"} << 0 << 0;
    // 8/9 is best at place 1; 5/9 at place 2 is latest.
    QTest::newRow("better later") << QStringList{"3/9", "8/9", "5/9"} << 2 << 1;
    // All three are one half, so the earliest, at place 0, stays best.
    QTest::newRow("equal shares: the earlier") << QStringList{"4/8", "1/2", "2/4"} << 2 << 0;
    // 9/12 is 0.75, 4/4 is 1.0 and 10/20 is 0.5, so 4/4 is best although 10/20 has the most right.
    QTest::newRow("shares, not counts") << QStringList{"9/12", "4/4", "10/20"} << 2 << 1;
    // 0/0 and 0/3 both have no right answers, so 1/3 at place 2 is both best and latest.
    QTest::newRow("nothing asked") << QStringList{"0/0", "0/3", "1/3"} << 2 << 2;
}

void TestWorkFile::latestAndBest()
{
    QFETCH(QStringList, checks);
    QFETCH(int, latest);
    QFETCH(int, best);
    std::vector<Check> all;
    // Checks of other sheets and windows, which must not count.
    all.push_back({QStringLiteral("sbbs"), 1, 9, 9, at("2026-12-01T09:00:00Z"), true});
    all.push_back({QStringLiteral("mcmc"), 2, 9, 9, at("2026-12-01T09:00:00Z"), true});
    std::vector<Check> asked;
    for (int i = 0; i < checks.size(); ++i) {
        const QStringList rt = checks[i].split(u'/');
        // One minute apart, and only the first is marked first.
        asked.push_back({QStringLiteral("sbbs"), 2, rt[0].toInt(), rt[1].toInt(),
                         at("2026-12-01T10:00:00Z").addSecs(60 * i), i == 0});
        all.push_back(asked.back());
    }
    // One entry for sbbs with three sheets, which gives the three SheetProgress items checked
    // below.
    const auto p = progressOf({{QStringLiteral("sbbs"), QStringLiteral("Beat Workpages"), 3, {2}}}, all);
    QCOMPARE(p.size(), std::size_t(1));
    // Even in the "none" row sheets[1] is started, while sheets[0] is not despite its 9/9 check,
    // so started follows the entry's last member, not the checks.
    QCOMPARE(p.front().started, 1);
    QCOMPARE(p.front().sheets.size(), std::size_t(3));
    // Index 1 holds sheet 2, because check sheets count from 1.
    const SheetProgress& s = p.front().sheets[1];
    QVERIFY(s.started && !p.front().sheets[0].started);
    QCOMPARE(s.latest.has_value(), latest >= 0);
    QCOMPARE(s.best.has_value(), best >= 0);
    if (latest >= 0)
        QVERIFY(*s.latest == asked[latest]);
    if (best >= 0)
        QVERIFY(*s.best == asked[best]);
    // Sheet 3 has no checks, so it has no latest.
    QVERIFY(!p.front().sheets[2].latest);
}

void TestWorkFile::itemBoxes_data()
{
    // Answers to one item, R right and W wrong, and where it stands after them.
    QTest::addColumn<QString>("answers");
    // Boxes run from 1 to 3: a first answer puts the item in 2 if right and 1 if wrong, each later
    // right moves it up one to at most 3, and any wrong drops it to 1, so RWRWR goes 2, 1, 2, 1,
    // 2.
    QTest::addColumn<int>("box");
    QTest::newRow("right first time") << "R" << 2;
    QTest::newRow("wrong first time") << "W" << 1;
    QTest::newRow("right twice: learned") << "RR" << 3;
    QTest::newRow("learned stays learned") << "RRRR" << 3;
    QTest::newRow("learned, then wrong") << "RRRW" << 1;
    QTest::newRow("wrong, then right") << "WR" << 2;
    QTest::newRow("wrong, right, right") << "WRR" << 3;
    QTest::newRow("up and down") << "RWRWR" << 2;
    QTest::newRow("wrong again and again") << "WWW" << 1;
}

void TestWorkFile::itemBoxes()
{
    QFETCH(QString, answers);
    QFETCH(int, box);
    WorkStore store(QString(), windows);
    // itemsChanged is emitted once for each recordItems call, not once for each answer.
    QSignalSpy changed(&store, &WorkStore::itemsChanged);
    const QString item = QStringLiteral("treble:3");
    const QString other = QStringLiteral("bass:0");
    int right = 0;
    // right counts the R answers, for comparing with the record's own count.
    for (const QChar a : answers) {
        right += a == u'R';
        // Each check also asks another item, always right: the boxes are the item's own.
        store.recordItems(QStringLiteral("sbbs"), 1,
                          {{{}, {}, 0, QStringLiteral("staff"), item, a == u'R'},
                           {{}, {}, 0, QStringLiteral("staff"), other, true}});
    }
    // value() returns a default record if the item was never kept.
    const ItemRecord r = store.work().items.value(QStringLiteral("staff")).value(item);
    QCOMPARE(r.box, box);
    QCOMPARE(r.right, right);
    QCOMPARE(r.wrong, int(answers.size()) - right);
    // The other item is always right: one answer leaves it in 2, two or more put it in 3.
    QCOMPARE(store.work().items.value(QStringLiteral("staff")).value(other).box, answers.size() >= 2 ? 3 : 2);
    QCOMPARE(changed.count(), answers.size());
    // The log holds every answer, with the check's window and sheet.
    QCOMPARE(store.work().answers.size(), std::size_t(2 * answers.size()));
    QCOMPARE(store.work().answers.front().window, QStringLiteral("sbbs"));
    QCOMPARE(store.work().answers.front().item, item);
    // Kept and read back as they were.
    QVERIFY(fromJson(toJson(store.work()), windows).work == store.work());
    // Answers of a window that is no worksheet, or of an unknown family, move nothing.
    store.recordItems(QStringLiteral("LessonBook"), 1, {{{}, {}, 0, QStringLiteral("staff"), item, true}});
    // "poems" is not a family the store knows, while "staff" is, so no family is created for it.
    store.recordItems(QStringLiteral("sbbs"), 1, {{{}, {}, 0, QStringLiteral("poems"), item, true}});
    QCOMPARE(store.work().items.value(QStringLiteral("staff")).value(item).box, box);
    QVERIFY(!store.work().items.contains(QStringLiteral("poems")));
}

void TestWorkFile::itemValuesThatDoNotFit_data()
{
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("answers");
    // A record in the family "staff" for item "treble:3", and the same kind of answer line as the
    // round trip's.
    const QByteArray good = R"("staff":{"treble:3":[1,0,2,"2026-12-01T10:00:00Z"]})";
    const QByteArray goodAnswer = R"("2026-12-01T10:00:00Z sbbs 1 beats quarter:3/4 1")";
    QTest::newRow("all fits") << "\"items\":{" + good + "},\"answers\":[" + goodAnswer + "]" << 0 << 1 << 1;
    QTest::newRow("unknown family")
        << "\"items\":{" + good + R"(,"poems":{"x":[1,0,1,"2026-12-01T10:00:00Z"]}})" << 1 << 1 << 0;
    // chopped(1) takes off the closing brace of the staff object, so the seven bad records join
    // the same family: box 4, a negative count, all counts zero, "later" as a time, no time, a key
    // with a space and a string in place of a record.
    QTest::newRow("bad records")
        << "\"items\":{" + good.chopped(1)
               + R"(,"bass:1":[4,0,1,"2026-12-01T10:00:00Z"],"bass:2":[1,-1,1,"2026-12-01T10:00:00Z"],)"
                 R"("bass:3":[1,0,0,"2026-12-01T10:00:00Z"],"bass:4":[1,0,1,"later"],"bass:5":[1,0,1],)"
                 R"("with space":[1,0,1,"2026-12-01T10:00:00Z"],"bass:6":"box 1"}})"
        << 7 << 1 << 0;
    // Six skipped: an unknown window, sheet 0, an unknown family, "yes" in place of 1, a line with
    // no time and a number in place of a line.
    QTest::newRow("bad answers")
        << "\"answers\":[" + goodAnswer
               + R"(,"2026-12-01T10:00:00Z LessonBook 1 beats quarter:3/4 1",)"
                 R"("2026-12-01T10:00:00Z sbbs 0 beats quarter:3/4 1","2026-12-01T10:00:00Z sbbs 1 poems x 1",)"
                 R"("2026-12-01T10:00:00Z sbbs 1 beats quarter:3/4 yes","sbbs 1 beats quarter:3/4 1",7])"
        << 6 << 0 << 1;
    // Each wrongly typed member is one skip.
    QTest::newRow("wrong types") << QByteArray(R"("items":[],"answers":{})") << 2 << 0 << 0;
}

void TestWorkFile::itemValuesThatDoNotFit()
{
    QFETCH(QByteArray, rest);
    QFETCH(int, skipped);
    QFETCH(int, items);
    QFETCH(int, answers);
    // The windows member is empty, so only the items and answers can be skipped.
    const ReadResult r = fromJson(file("{}", rest), windows);
    QCOMPARE(r.status, ReadResult::Status::Read);
    QCOMPARE(r.skipped, skipped);
    int count = 0;
    for (const auto& family : r.work.items)
        count += int(family.size());
    QCOMPARE(count, items);
    QCOMPARE(int(r.work.answers.size()), answers);
}

void TestWorkFile::itemLimits()
{
    // Answers: past the limit the oldest give way; the file holds the latest maxAnswers.
    Work work;
    const QDateTime start = at("2026-01-01T08:00:00Z");
    const std::size_t many = maxAnswers;
    // Exactly maxAnswers answers, one second apart, from nine items.
    for (std::size_t i = 0; i < many; ++i)
        work.answers.push_back({start.addSecs(qint64(i)), QStringLiteral("btb"), 1, QStringLiteral("staff"),
                                QStringLiteral("treble:%1").arg(i % 9), i % 3 != 0});
    boundItems(work);
    // A log of exactly maxAnswers is left whole by boundItems.
    QCOMPARE(work.answers.size(), many);  // at the limit: nothing goes yet
    // One answer past the limit: the oldest gives way.
    recordItem(work, {start.addSecs(qint64(many)), QStringLiteral("btb"), 1, QStringLiteral("staff"),
                      QStringLiteral("treble:0"), true});
    QCOMPARE(work.answers.size(), maxAnswers);
    QCOMPARE(work.answers.back().when, start.addSecs(qint64(many)));
    // The kept answers start one second after start: many + 1 - maxAnswers is 1 when many equals
    // maxAnswers.
    QCOMPARE(work.answers.front().when, start.addSecs(qint64(many + 1 - maxAnswers)));
    // A full log stays well within what the reader accepts, and reads back whole.
    const QByteArray json = toJson(work);
    QVERIFY2(json.size() < maxFileBytes / 2, QByteArray::number(json.size()));
    // "btb" must be a known window, or every answer would be skipped.
    const ReadResult r = fromJson(json, {QStringLiteral("btb")});
    QCOMPARE(r.skipped, 0);
    QCOMPARE(r.work.answers.size(), maxAnswers);
    QCOMPARE(r.work.answers.back(), work.answers.back());

    // Items: past the limit the ones asked least recently give way.
    Work items;
    // maxItems + 10 items, alternating between two families, each one second later than the one
    // before and named with a five-digit number.
    for (int i = 0; i < maxItems + 10; ++i)
        items.items[i % 2 ? QStringLiteral("keys") : QStringLiteral("chords")].insert(
            QStringLiteral("item%1").arg(i, 5, 10, QLatin1Char('0')), {1, 0, 1, start.addSecs(i)});
    boundItems(items);
    int count = 0;
    for (const auto& family : std::as_const(items.items))
        count += int(family.size());
    // The ten asked least recently, item00000 to item00009 across both families, are the ones
    // removed.
    QCOMPARE(count, maxItems);
    QVERIFY(!items.items.value(QStringLiteral("chords")).contains(QStringLiteral("item00000")));
    QVERIFY(!items.items.value(QStringLiteral("keys")).contains(QStringLiteral("item00009")));
    QVERIFY(items.items.value(QStringLiteral("chords")).contains(QStringLiteral("item00010")));
    QVERIFY(items.items.value(QStringLiteral("keys")).contains(
        QStringLiteral("item%1").arg(maxItems + 9, 5, 10, QLatin1Char('0'))));
}

void TestWorkFile::progressCopy()
{
    // A copy for a teacher: name, scores and boxes; never what was typed.
    Work work;
    work.learnerName = QStringLiteral("Ada");
    work.windows[QStringLiteral("mcmc")].fields[QStringLiteral("#0")] = QStringLiteral("typed secret");
    // Practice text for sheet 2 that must not reach the copy either.
    work.windows[QStringLiteral("sbbs")].practice[2] = {42, 1, {{QStringLiteral("#5"), QStringLiteral("practice secret")}}, {}};
    work.checks = {{QStringLiteral("sbbs"), 3, 7, 9, at("2026-12-01T10:00:00.250Z"), true}};
    work.items[QStringLiteral("staff")] = {{QStringLiteral("treble:3"), {1, 0, 2, at("2026-12-01T10:00:00Z")}}};
    work.answers = {{at("2026-12-01T10:00:00Z"), QStringLiteral("btb"), 1, QStringLiteral("staff"),
                     QStringLiteral("treble:3"), false}};
    const QByteArray copy = progressCopyJson(work);
    // Neither the typed text nor the practice text appears.
    QVERIFY(!copy.contains("secret"));
    QVERIFY(!copy.contains("\"windows\""));
    // "btb" is added because the copy's answer names it.
    const ReadResult r = fromJson(copy, windows + QSet<QString>{QStringLiteral("btb")});
    QCOMPARE(r.status, ReadResult::Status::Read);
    QCOMPARE(r.skipped, 0);
    QCOMPARE(r.work.learnerName, QStringLiteral("Ada"));
    QCOMPARE(r.work.checks, work.checks);
    QCOMPARE(r.work.items, work.items);
    QCOMPARE(r.work.answers, work.answers);
    QVERIFY(r.work.windows.isEmpty());
    // A name that is no text, or too long, is left out.
    QCOMPARE(fromJson(file("{}", R"("name":7)"), windows).skipped, 1);
    // One character past maxNameLength is enough for the name to be skipped.
    QCOMPARE(fromJson(file("{}", "\"name\":\"" + QByteArray(maxNameLength + 1, 'n') + "\""), windows).skipped, 1);
}

// The moc include after it is needed because TestWorkFile declares Q_OBJECT inside this .cpp file.
LYRABEL_GUILESS_TEST_MAIN(TestWorkFile)
#include "test_workfile.moc"

// Corvalle Lyrabel — the kept work's file format, reader and writer.
//
// Sections: writing · reading values · reading the file · the file on disk
#include "learner/workfile.h"

#include "diagrams/items.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace learner {

namespace {

// Written into every file and compared on reading; a file with any other value is refused as not
// being kept work.
const QString application = QStringLiteral("corvalle-lyrabel");
// Stands for a byte that was not UTF-8; a text holding it is skipped.
constexpr char16_t notUtf8 = 0xFFFF;

}  // namespace

// ------------------------------------------------------------------ items

const QSet<QString>& itemFamilies()
{
    // The set is built once, on the first call, from items::families(). Each id's Latin-1 bytes
    // become one UTF-16 unit each.
    static const QSet<QString> all = [] {
        QSet<QString> ids;
        for (const items::Family& f : items::families())
            ids.insert(QString::fromLatin1(f.id.data(), qsizetype(f.id.size())));
        return ids;
    }();
    return all;
}

void recordItem(Work& work, const ItemAnswer& answer)
{
    // operator[] creates the family and the record when they are absent, so an item's first answer
    // finds both counts at zero.
    ItemRecord& r = work.items[answer.family][answer.item];
    // An item never answered starts nextBox from 0 instead of from the record's own box value.
    const bool fresh = r.right == 0 && r.wrong == 0;
    r.box = items::nextBox(fresh ? 0 : r.box, answer.right);
    // The conditional picks which counter to increment: right for a right answer, wrong otherwise.
    ++(answer.right ? r.right : r.wrong);
    r.last = answer.when;
    work.answers.push_back(answer);
    // Bounding after every answer keeps the answer list and the item count within their limits
    // between saves.
    boundItems(work);
}

void boundItems(Work& work)
{
    // Answers are pushed at the back, so the front holds the oldest, and those are dropped first.
    while (work.answers.size() > maxAnswers)
        work.answers.pop_front();
    qsizetype count = 0;
    for (const auto& family : std::as_const(work.items))
        count += family.size();
    if (count <= maxItems)
        return;
    // The items asked least recently give way.
    struct Entry {
        QDateTime last;
        QString family, key;
    };
    std::vector<Entry> all;
    all.reserve(std::size_t(count));
    for (auto f = work.items.cbegin(); f != work.items.cend(); ++f)
        for (auto i = f->cbegin(); i != f->cend(); ++i)
            all.push_back({i->last, f.key(), i.key()});
    // With count 105 and a limit of 100, for example, excess is 5. nth_element puts a fifth-oldest
    // `last` at index 4, with every entry before it no later. Those five entries are removed, and
    // equal times are split in any order.
    const auto excess = std::ptrdiff_t(count - maxItems);
    std::nth_element(all.begin(), all.begin() + excess - 1, all.end(),
                     [](const Entry& a, const Entry& b) { return a.last < b.last; });
    for (auto e = all.begin(); e != all.begin() + excess; ++e) {
        // Each entry came from this map once, so find succeeds. A family left empty is erased, so
        // no empty family is kept or written.
        auto f = work.items.find(e->family);
        f->remove(e->key);
        if (f->isEmpty())
            work.items.erase(f);
    }
}

// ---------------------------------------------------------------- writing

QByteArray toJson(const Work& work)
{
    QJsonObject windows;
    for (auto w = work.windows.cbegin(); w != work.windows.cend(); ++w) {
        QJsonObject fields, ticks, tabs;
        // Texts longer than maxTextLength are not written. usableText applies the same limit on
        // reading.
        for (auto f = w->fields.cbegin(); f != w->fields.cend(); ++f)
            if (f->size() <= maxTextLength)
                fields.insert(f.key(), *f);
        for (auto t = w->ticks.cbegin(); t != w->ticks.cend(); ++t)
            ticks.insert(t.key(), *t);
        for (auto t = w->tabs.cbegin(); t != w->tabs.cend(); ++t)
            tabs.insert(t.key(), *t);
        QJsonObject window{{QStringLiteral("fields"), fields},
                           {QStringLiteral("ticks"), ticks},
                           {QStringLiteral("tabs"), tabs}};
        // The "practice" key appears only for windows that have practice sheets.
        if (!w->practice.isEmpty()) {
            QJsonObject practice;
            for (auto p = w->practice.cbegin(); p != w->practice.cend(); ++p) {
                QJsonObject pf, pt;
                for (auto f = p->fields.cbegin(); f != p->fields.cend(); ++f)
                    if (f->size() <= maxTextLength)
                        pf.insert(f.key(), *f);
                for (auto t = p->ticks.cbegin(); t != p->ticks.cend(); ++t)
                    pt.insert(t.key(), *t);
                // JSON keys are strings, so the sheet number becomes text. The seed is written as
                // a JSON number (a double), and readWindow refuses a seed that is not whole or is
                // above maxSeed.
                practice.insert(QString::number(p.key()), QJsonObject{{QStringLiteral("seed"), double(p->seed)},
                                                                      {QStringLiteral("generator"), p->generator},
                                                                      {QStringLiteral("fields"), pf},
                                                                      {QStringLiteral("ticks"), pt}});
            }
            window.insert(QStringLiteral("practice"), practice);
        }
        windows.insert(w.key(), window);
    }
    QJsonArray checks;
    // Only the latest maxChecks checks are written, the ones at the end of the list. fromJson
    // keeps the same tail.
    const std::size_t from = work.checks.size() > maxChecks ? work.checks.size() - maxChecks : 0;
    for (std::size_t i = from; i < work.checks.size(); ++i) {
        const Check& c = work.checks[i];
        // Times are written in UTC, ISO format with milliseconds, the format readCheck parses.
        checks.append(QJsonObject{{QStringLiteral("window"), c.window},
                                  {QStringLiteral("sheet"), c.sheet},
                                  {QStringLiteral("right"), c.right},
                                  {QStringLiteral("total"), c.total},
                                  {QStringLiteral("when"), c.when.toUTC().toString(Qt::ISODateWithMs)},
                                  {QStringLiteral("first"), c.first}});
    }
    // Sorting gives the same order on every save, whatever order the set iterates in.
    QStringList checked(work.checkedSheets.cbegin(), work.checkedSheets.cend());
    checked.sort();
    // Items: {"staff": {"treble:3": [box, right, wrong, "last"]}}; answers one
    // line each: "when window sheet family item 1|0".
    QJsonObject itemObject;
    for (auto f = work.items.cbegin(); f != work.items.cend(); ++f) {
        QJsonObject family;
        for (auto i = f->cbegin(); i != f->cend(); ++i)
            family.insert(i.key(), QJsonArray{i->box, i->right, i->wrong, i->last.toUTC().toString(Qt::ISODate)});
        itemObject.insert(f.key(), family);
    }
    QJsonArray answers;
    // The same cap that boundItems keeps, applied again here to the list as it stands.
    const std::size_t firstAnswer = work.answers.size() > maxAnswers ? work.answers.size() - maxAnswers : 0;
    for (std::size_t i = firstAnswer; i < work.answers.size(); ++i) {
        const ItemAnswer& a = work.answers[i];
        // Fields are joined by single spaces. A part holding a space would split into more than
        // six parts, and readAnswer would refuse the line, which is why usableItemKey forbids
        // spaces in item keys.
        answers.append(QStringList{a.when.toUTC().toString(Qt::ISODate), a.window, QString::number(a.sheet), a.family,
                                   a.item, a.right ? QStringLiteral("1") : QStringLiteral("0")}
                           .join(u' '));
    }
    // The version written is formatVersion, and fromJson refuses any file with a higher one.
    QJsonObject root{{QStringLiteral("application"), application},
                     {QStringLiteral("version"), formatVersion},
                     {QStringLiteral("muted"), work.muted},
                     {QStringLiteral("windows"), windows},
                     {QStringLiteral("checks"), checks},
                     {QStringLiteral("checkedSheets"), QJsonArray::fromStringList(checked)},
                     {QStringLiteral("items"), itemObject},
                     {QStringLiteral("answers"), answers}};
    // An empty or over-long name is left out instead of being written. The reader enforces the
    // same limit.
    if (!work.learnerName.isEmpty() && work.learnerName.size() <= maxNameLength)
        root.insert(QStringLiteral("name"), work.learnerName);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray progressCopyJson(const Work& work)
{
    // Only the progress members are copied. The windows with their typed text and the muted
    // setting stay empty or default.
    Work copy;
    copy.learnerName = work.learnerName;
    copy.checks = work.checks;
    copy.checkedSheets = work.checkedSheets;
    copy.items = work.items;
    copy.answers = work.answers;  // which items, right or wrong: no typed text
    // Going through toJson gives the copy the same caps and formats as the kept file. The keys
    // that carry no progress are then removed, and "copy": "progress" is added.
    QJsonObject root = QJsonDocument::fromJson(toJson(copy)).object();
    root.remove(QStringLiteral("windows"));
    root.remove(QStringLiteral("muted"));
    root.insert(QStringLiteral("copy"), QStringLiteral("progress"));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// --------------------------------------------------------- reading values

namespace {

bool usableText(const QString& s)
{
    // A text is refused if it holds the mark left for a byte that was not UTF-8, or if it is not
    // valid UTF-16 (for example, a lone surrogate).
    return s.size() <= maxTextLength && !s.contains(QChar(notUtf8)) && s.isValidUtf16();
}

bool isWhole(const QJsonValue& v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // The bounds keep the cast to qint64 defined and the value within int for toInt(). Equality
    // with the truncated value rules out fractions: 2.0 passes and 2.5 fails.
    return d >= -1e9 && d <= 1e9 && d == static_cast<double>(static_cast<qint64>(d));
}

// A missing part is accepted without counting. A part of the wrong type counts one skip, and each
// unusable entry inside a part counts one more. skipped accumulates across calls.
WindowWork readWindow(const QJsonObject& o, int& skipped)
{
    WindowWork w;
    const QJsonValue fields = o.value(QStringLiteral("fields"));
    if (fields.isObject()) {
        const QJsonObject f = fields.toObject();
        for (auto it = f.begin(); it != f.end(); ++it) {
            if (it->isString() && usableText(it->toString()))
                w.fields.insert(it.key(), it->toString());
            else
                ++skipped;
        }
    } else if (!fields.isUndefined()) {
        ++skipped;
    }
    const QJsonValue ticks = o.value(QStringLiteral("ticks"));
    if (ticks.isObject()) {
        const QJsonObject t = ticks.toObject();
        for (auto it = t.begin(); it != t.end(); ++it) {
            if (it->isBool())
                w.ticks.insert(it.key(), it->toBool());
            else
                ++skipped;
        }
    } else if (!ticks.isUndefined()) {
        ++skipped;
    }
    const QJsonValue tabs = o.value(QStringLiteral("tabs"));
    if (tabs.isObject()) {
        const QJsonObject t = tabs.toObject();
        for (auto it = t.begin(); it != t.end(); ++it) {
            if (isWhole(*it) && it->toInt() >= 0)
                w.tabs.insert(it.key(), it->toInt());
            else
                ++skipped;
        }
    } else if (!tabs.isUndefined()) {
        ++skipped;
    }
    const QJsonValue practice = o.value(QStringLiteral("practice"));
    if (practice.isObject()) {
        const QJsonObject all = practice.toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            bool isNumber = false;
            // The practice key must be a whole number of at least 1.
            const int sheet = it.key().toInt(&isNumber);
            const QJsonObject p = it->toObject();
            const QJsonValue seed = p.value(QStringLiteral("seed"));
            // The default of -1 makes a missing or non-numeric seed fail the d < 0 test as well.
            const double d = seed.toDouble(-1);
            // A sheet whose generator is unknown cannot be told from another version's.
            const QJsonValue generator = p.value(QStringLiteral("generator"));
            // A missing generator is accepted, and toInt(1) below reads it as 1.
            const bool knownGenerator = generator.isUndefined() || (isWhole(generator) && generator.toInt() >= 1);
            if (!isNumber || sheet < 1 || !it->isObject() || !seed.isDouble() || d < 0 ||
                d > double(maxSeed) || d != double(quint64(d)) || !knownGenerator) {
                ++skipped;
                continue;
            }
            // Its typing is read like a window's own.
            const WindowWork typed = readWindow(p, skipped);
            w.practice.insert(sheet, PracticeWork{quint64(d), generator.toInt(1), typed.fields, typed.ticks});
        }
    } else if (!practice.isUndefined()) {
        ++skipped;
    }
    return w;
}

bool readCheck(const QJsonValue& v, const QSet<QString>& windows, Check& c)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    const QJsonValue window = o.value(QStringLiteral("window")), sheet = o.value(QStringLiteral("sheet")),
                     right = o.value(QStringLiteral("right")), total = o.value(QStringLiteral("total")),
                     when = o.value(QStringLiteral("when")), first = o.value(QStringLiteral("first"));
    // The check's window must be one of the shown windows, and every number must be whole.
    if (!window.isString() || !windows.contains(window.toString()) || !isWhole(sheet) || !isWhole(right)
        || !isWhole(total) || !when.isString() || !first.isBool())
        return false;
    c.window = window.toString();
    c.sheet = sheet.toInt();
    c.right = right.toInt();
    c.total = total.toInt();
    // A string in another form gives an invalid time, which the final test refuses.
    c.when = QDateTime::fromString(when.toString(), Qt::ISODateWithMs).toUTC();
    c.first = first.toBool();
    // A check must have sheet ≥ 1 and 0 ≤ right ≤ total; right 7 of total 5 is refused. When this
    // returns false, `c` may be partly filled, and the caller drops it.
    return c.sheet >= 1 && c.total >= 0 && c.right >= 0 && c.right <= c.total && c.when.isValid();
}

bool usableItemKey(const QString& key)
{
    // Keys are used as single fields of a space-separated answer line, so they must be non-empty
    // and space-free.
    return !key.isEmpty() && key.size() <= maxItemKey && !key.contains(u' ') && !key.contains(QChar(notUtf8))
           && key.isValidUtf16();
}

bool readItemRecord(const QJsonValue& v, ItemRecord& r)
{
    const QJsonArray a = v.toArray();
    // The record must be a four-element array: three whole numbers, then a time string.
    if (!v.isArray() || a.size() != 4 || !isWhole(a[0]) || !isWhole(a[1]) || !isWhole(a[2]) || !a[3].isString())
        return false;
    r.box = a[0].toInt();
    r.right = a[1].toInt();
    r.wrong = a[2].toInt();
    r.last = QDateTime::fromString(a[3].toString(), Qt::ISODate).toUTC();
    // The box must lie from 1 to learnedBox, and at least one answer must be counted, as
    // recordItem always adds one.
    return r.box >= 1 && r.box <= items::learnedBox && r.right >= 0 && r.wrong >= 0 && r.right + r.wrong > 0
           && r.last.isValid();
}

bool readAnswer(const QJsonValue& v, const QSet<QString>& windows, ItemAnswer& a)
{
    if (!v.isString())
        return false;
    // Splitting on single spaces means a doubled space gives an empty part, an extra part, and a
    // refused line.
    const QStringList parts = v.toString().split(u' ');
    if (parts.size() != 6)
        return false;
    bool sheetOk = false;
    a.when = QDateTime::fromString(parts[0], Qt::ISODate).toUTC();
    a.window = parts[1];
    a.sheet = parts[2].toInt(&sheetOk);
    a.family = parts[3];
    a.item = parts[4];
    a.right = parts[5] == u'1';
    // The last field must be exactly "1" or "0"; any other text is refused, not read as wrong.
    return a.when.isValid() && windows.contains(a.window) && sheetOk && a.sheet >= 1
           && itemFamilies().contains(a.family) && usableItemKey(a.item) && (parts[5] == u'1' || parts[5] == u'0');
}

// "mcmc/2" → ("mcmc", 2); sheet 0 when it is not of that form.
std::pair<QString, int> splitSheet(const QString& s)
{
    // The last slash is used, so "a/b/3" gives ("a/b", 3).
    const qsizetype slash = s.lastIndexOf(u'/');
    bool ok = false;
    const int sheet = slash < 0 ? 0 : s.mid(slash + 1).toInt(&ok);
    // With no slash, left(-1) returns the whole string, so "mcmc" gives ("mcmc", 0). "mcmc/x" and
    // "mcmc/0" also give sheet 0.
    return {s.left(slash), ok && sheet >= 1 ? sheet : 0};
}

// Invalid UTF-8 stops Qt's JSON parser for the whole file; each bad byte
// becomes a mark instead, and the text holding it is skipped alone (in such a
// file, so is a text holding U+FFFD, which cannot be told from a bad byte).
QByteArray markNonUtf8(const QByteArray& bytes)
{
    // After decoding, hasError() tells whether any byte sequence was invalid.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    // A file that decodes cleanly is passed to the parser byte for byte.
    if (!decoder.hasError())
        return bytes;
    QString marked = text;
    // Each bad byte was decoded as U+FFFD. Marking those and re-encoding gives valid UTF-8, so the
    // parser reads on and the mark stays inside whichever string held the byte.
    marked.replace(QChar(QChar::ReplacementCharacter), QChar(notUtf8));
    return marked.toUtf8();
}

}  // namespace

// ------------------------------------------------------- reading the file

ReadResult fromJson(const QByteArray& bytes, const QSet<QString>& shownWindows)
{
    ReadResult r;
    r.status = ReadResult::Status::Bad;
    // The size is tested before parsing; the message divides by whole megabytes.
    if (bytes.size() > maxFileBytes) {
        r.problem = QStringLiteral("it is larger than %1 MB").arg(maxFileBytes / (1024 * 1024));
        return r;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(markNonUtf8(bytes), &error);
    if (error.error != QJsonParseError::NoError) {
        r.problem = QStringLiteral("it could not be read (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
        return r;
    }
    // doc.object() gives an empty object for a document that is not an object; the isObject test
    // below refuses that case.
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (!doc.isObject() || root.value(QStringLiteral("application")) != application || !isWhole(version)
        || version.toInt() < 1) {
        r.problem = QStringLiteral("it is not a file of this program's kept work");
        return r;
    }
    if (version.toInt() > formatVersion) {
        r.problem = QStringLiteral("it was written by a newer version of the program");
        return r;
    }

    // From here on the file counts as read. A bad part only raises skipped and never fails the
    // whole read.
    r.status = ReadResult::Status::Read;
    const QJsonValue muted = root.value(QStringLiteral("muted"));
    if (muted.isBool())
        r.work.muted = muted.toBool();
    else if (!muted.isUndefined())
        ++r.skipped;
    const QJsonValue windows = root.value(QStringLiteral("windows"));
    if (windows.isObject()) {
        const QJsonObject all = windows.toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            // Work for a window that is not shown, or that is not an object, counts one skip.
            if (shownWindows.contains(it.key()) && it->isObject())
                r.work.windows.insert(it.key(), readWindow(it->toObject(), r.skipped));
            else
                ++r.skipped;
        }
    } else if (!windows.isUndefined()) {
        ++r.skipped;
    }
    const QJsonValue checks = root.value(QStringLiteral("checks"));
    if (checks.isArray()) {
        const QJsonArray all = checks.toArray();
        for (const QJsonValue& v : all) {
            Check c;
            if (readCheck(v, shownWindows, c))
                r.work.checks.push_back(c);
            else
                ++r.skipped;
        }
        // Of the checks read, only the latest maxChecks at the end of the array are kept.
        if (r.work.checks.size() > maxChecks)
            r.work.checks.erase(r.work.checks.begin(), r.work.checks.end() - maxChecks);
    } else if (!checks.isUndefined()) {
        ++r.skipped;
    }
    const QJsonValue checked = root.value(QStringLiteral("checkedSheets"));
    if (checked.isArray()) {
        const QJsonArray all = checked.toArray();
        for (const QJsonValue& v : all) {
            // For example, "mcmc/2" is kept when mcmc is a shown window, while "mcmc" or "mcmc/0"
            // is skipped.
            if (v.isString() && shownWindows.contains(splitSheet(v.toString()).first)
                && splitSheet(v.toString()).second >= 1)
                r.work.checkedSheets.insert(v.toString());
            else
                ++r.skipped;
        }
    } else if (!checked.isUndefined()) {
        ++r.skipped;
    }
    const QJsonValue name = root.value(QStringLiteral("name"));
    // The name must pass the text test and fit within maxNameLength, the same limit toJson writes
    // with.
    if (name.isString() && usableText(name.toString()) && name.toString().size() <= maxNameLength)
        r.work.learnerName = name.toString();
    else if (!name.isUndefined())
        ++r.skipped;
    const QJsonValue itemValue = root.value(QStringLiteral("items"));
    if (itemValue.isObject()) {
        const QJsonObject all = itemValue.toObject();
        for (auto f = all.begin(); f != all.end(); ++f) {
            // An unknown family counts as one skip, however many items it holds.
            if (!itemFamilies().contains(f.key()) || !f->isObject()) {
                ++r.skipped;
                continue;
            }
            const QJsonObject family = f->toObject();
            for (auto i = family.begin(); i != family.end(); ++i) {
                ItemRecord record;
                if (usableItemKey(i.key()) && readItemRecord(*i, record))
                    r.work.items[f.key()].insert(i.key(), record);
                else
                    ++r.skipped;
            }
        }
    } else if (!itemValue.isUndefined()) {
        ++r.skipped;
    }
    const QJsonValue answerValue = root.value(QStringLiteral("answers"));
    if (answerValue.isArray()) {
        const QJsonArray all = answerValue.toArray();
        // Only the latest are read: a longer list was written by no version of the program.
        const qsizetype from = all.size() > qsizetype(maxAnswers) ? all.size() - qsizetype(maxAnswers) : 0;
        r.skipped += int(from);
        for (qsizetype i = from; i < all.size(); ++i) {
            ItemAnswer a;
            if (readAnswer(all[i], shownWindows, a))
                r.work.answers.push_back(a);
            else
                ++r.skipped;
        }
    } else if (!answerValue.isUndefined()) {
        ++r.skipped;
    }
    // The file may hold more items than maxItems, so the least recently asked are dropped here.
    // The answers are already capped.
    boundItems(r.work);
    return r;
}

ReadResult readWorkFile(const QString& path, const QSet<QString>& windows)
{
    QFile file(path);
    // A missing file gives a default ReadResult, not Bad and with no problem text.
    if (!file.exists())
        return {};
    ReadResult r;
    r.status = ReadResult::Status::Bad;
    if (!file.open(QIODevice::ReadOnly)) {
        r.problem = QStringLiteral("it could not be opened (%1)").arg(file.errorString());
        return r;
    }
    // One byte past the limit is enough to know it is too large.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        r.problem = QStringLiteral("it could not be read (%1)").arg(file.errorString());
        return r;
    }
    return fromJson(bytes, windows);
}

int fitToShape(Work& work, const QString& window, const WindowShape& shape)
{
    int skipped = 0;
    // Work kept for this window is trimmed to the shape. A tab index is kept only when it is below
    // the notebook's page count, so index 3 of a three-page notebook is dropped. The return value
    // counts every entry removed.
    if (const auto w = work.windows.find(window); w != work.windows.end()) {
        for (auto it = w->fields.begin(); it != w->fields.end();)
            it = shape.fields.contains(it.key()) ? std::next(it) : (++skipped, w->fields.erase(it));
        for (auto it = w->ticks.begin(); it != w->ticks.end();)
            it = shape.ticks.contains(it.key()) ? std::next(it) : (++skipped, w->ticks.erase(it));
        for (auto it = w->tabs.begin(); it != w->tabs.end();) {
            const auto pages = shape.tabs.find(it.key());
            const bool fits = pages != shape.tabs.end() && *it < *pages;
            it = fits ? std::next(it) : (++skipped, w->tabs.erase(it));
        }
        for (auto p = w->practice.begin(); p != w->practice.end();) {
            // A practice sheet beyond the window's sheet count is dropped whole and counted once.
            if (p.key() > shape.sheets) {
                ++skipped;
                p = w->practice.erase(p);
                continue;
            }
            for (auto it = p->fields.begin(); it != p->fields.end();)
                it = shape.fields.contains(it.key()) ? std::next(it) : (++skipped, p->fields.erase(it));
            for (auto it = p->ticks.begin(); it != p->ticks.end();)
                it = shape.ticks.contains(it.key()) ? std::next(it) : (++skipped, p->ticks.erase(it));
            ++p;
        }
    }
    const auto before = work.checks.size();
    // Only this window's checks on sheets it no longer has are removed.
    std::erase_if(work.checks, [&](const Check& c) { return c.window == window && c.sheet > shape.sheets; });
    skipped += int(before - work.checks.size());
    for (auto it = work.checkedSheets.begin(); it != work.checkedSheets.end();) {
        // An entry that does not split has sheet 0, which is never above the count, so it stays.
        const auto [w, sheet] = splitSheet(*it);
        if (w == window && sheet > shape.sheets) {
            it = work.checkedSheets.erase(it);
            ++skipped;
        } else {
            ++it;
        }
    }
    return skipped;
}

// ---------------------------------------------------------- the file on disk

QString writeWorkFile(const QString& path, const QByteArray& json)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(info.absolutePath()));
    // QSaveFile writes to a temporary file and renames it over the target only on commit, so the
    // old file stays whole if writing fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Only the owner may read or write the file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(json) != json.size()) {
        // The error text is taken before cancelWriting, which discards the temporary file.
        const QString why = file.errorString();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return file.errorString();
    // An empty string means success; callers test isEmpty.
    return {};
}

void removeLeftTemporaries(const QString& path)
{
    const QFileInfo info(path);
    QDir folder = info.dir();
    // QSaveFile's temporary name: the file's name, a dot and six characters.
    const QString pattern = info.fileName() + QStringLiteral(".??????");
    // Each '?' matches one character. Names holding ".bad-" are kept so a file moved aside is not
    // removed.
    for (const QFileInfo& left : folder.entryInfoList({pattern}, QDir::Files | QDir::Hidden))
        if (!left.fileName().contains(QStringLiteral(".bad-")))
            folder.remove(left.fileName());
}

QString workFilePath()
{
    // The standard location for shared application data, which is under the user's home on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/corvalle-lyrabel/work.json");
}

QString moveAside(const QString& path, const QDateTime& now)
{
    // The timestamp runs to the second; a second move within the same second gets "-2", then "-3".
    const QString base = path + QStringLiteral(".bad-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString to = base;
    // A dangling symlink reports exists() as false, so it is tested too, which keeps the rename
    // from landing on its name.
    for (int n = 2; QFileInfo::exists(to) || QFileInfo(to).isSymLink(); ++n)
        to = base + QStringLiteral("-%1").arg(n);
    // An empty string means the rename failed; otherwise the new path is returned.
    return QFile::rename(path, to) ? to : QString();
}

}  // namespace learner

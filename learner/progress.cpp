// Corvalle Lyrabel — the Progress report.
#include "learner/progress.h"

#include "diagrams/items.h"

#include <QCoreApplication>

#include <QLocale>

#include <algorithm>

namespace learner {

namespace {

// a/b > c/d without rounding.
bool better(const Check& a, const Check& b)
{
    // A check with no questions is never better; a counted check beats an empty one only if it has
    // at least one right answer. 3 of 4 against 5 of 8 compares 3·8 = 24 with 5·4 = 20, so it is
    // better. The 64-bit products cannot overflow.
    if (a.total == 0 || b.total == 0)
        return a.total != 0 && a.right > 0;
    return qint64(a.right) * b.total > qint64(b.right) * a.total;
}

QString score(const std::optional<Check>& c)
{
    // An en dash marks a sheet with no check yet.
    return c ? QStringLiteral("%1 of %2").arg(c->right).arg(c->total) : QStringLiteral("–");
}

QString when(const std::optional<Check>& c)
{
    // An empty string when there is no check; otherwise the check's time in local time and the
    // locale's short format.
    return c ? QLocale().toString(c->when.toLocalTime(), QLocale::ShortFormat) : QString();
}

}  // namespace

// Sheets are numbered from 1 to w.sheets. Checks for other windows or for sheet numbers outside
// that range are ignored. Latest is the last matching check in the vector's order, so `checks`
// must be in time order. Best uses a strict comparison, so of two equal scores the earlier check
// stays.
std::vector<WorksheetProgress> progressOf(const std::vector<WorksheetInfo>& worksheets,
                                          const std::vector<Check>& checks)
{
    std::vector<WorksheetProgress> out;
    for (const WorksheetInfo& w : worksheets) {
        WorksheetProgress p{w.instance, w.title, 0, {}};
        for (int s = 1; s <= w.sheets; ++s) {
            SheetProgress sheet{s, w.started.contains(s), std::nullopt, std::nullopt};
            for (const Check& c : checks) {
                if (c.window != w.instance || c.sheet != s)
                    continue;
                sheet.latest = c;
                if (!sheet.best || better(c, *sheet.best))
                    sheet.best = c;
            }
            p.started += sheet.started ? 1 : 0;
            p.sheets.push_back(sheet);
        }
        out.push_back(p);
    }
    return out;
}

// The translated template's placeholders are filled one argument at a time by QString::arg, each
// argument going to the lowest remaining placeholder; an argument is translated only when it is
// flagged for it.
QString itemName(const QString& family, const QString& key)
{
    const items::Name name = items::nameOf({family.toStdString(), key.toStdString()});
    QString text = QCoreApplication::translate("items", name.text);
    for (const items::Name::Arg& arg : name.args)
        text = text.arg(arg.translate ? QCoreApplication::translate("items", arg.text.c_str())
                                      : QString::fromStdString(arg.text));
    return text;
}

// Yields one entry for each family in items::families() order, including families without records,
// whose asked count is 0. Records under an id that is not a family are never read. QMap iterates
// in key order, so items that tie in the sort keep that order.
std::vector<FamilyItems> itemsProgressOf(const QMap<QString, QMap<QString, ItemRecord>>& records)
{
    std::vector<FamilyItems> out;
    for (const items::Family& f : items::families()) {
        FamilyItems family;
        family.family = QString::fromLatin1(f.id.data(), qsizetype(f.id.size()));
        family.title = QCoreApplication::translate("items", f.title);
        const QMap<QString, ItemRecord> kept = records.value(family.family);
        for (auto i = kept.cbegin(); i != kept.cend(); ++i) {
            ++family.asked;
            if (i->box >= items::learnedBox)
                ++family.learned;
            else
                family.toPractise.push_back({itemName(family.family, i.key()), i->box, i->wrong});
        }
        // What most needs practice first: the lowest box, then the most often missed.
        std::stable_sort(family.toPractise.begin(), family.toPractise.end(),
                         [](const FamilyItems::ToPractise& a, const FamilyItems::ToPractise& b) {
                             // Boxes and misses (1, 3), (0, 1) and (1, 5) sort as (0, 1), (1, 5),
                             // (1, 3).
                             return a.box != b.box ? a.box < b.box : a.wrong > b.wrong;
                         });
        out.push_back(std::move(family));
    }
    return out;
}

namespace {

// Each item name is escaped on its own before the join, because the joined list goes into the cell
// as it stands.
QString itemsSection(const std::vector<FamilyItems>& items)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(
        QCoreApplication::translate("Progress", "What is learned").toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                           "<tr><th width=\"30%\">%1</th><th width=\"15%\">%2</th><th>%3</th></tr>")
                .arg(QCoreApplication::translate("Progress", "Worksheets").toHtmlEscaped(),
                     QCoreApplication::translate("Progress", "Learned").toHtmlEscaped(),
                     QCoreApplication::translate("Progress", "Still to practise").toHtmlEscaped());
    for (const FamilyItems& f : items) {
        QStringList names;
        for (const FamilyItems::ToPractise& t : f.toPractise)
            names << t.name.toHtmlEscaped();
        // A family with no recorded items says that nothing has been checked, rather than showing
        // "0 of 0".
        const QString learned =
            f.asked == 0 ? QCoreApplication::translate("Progress", "nothing checked yet")
                         : QCoreApplication::translate("Progress", "%1 of %2 items").arg(f.learned).arg(f.asked);
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(f.title.toHtmlEscaped(), learned.toHtmlEscaped(),
                         names.isEmpty() ? QStringLiteral("–") : names.join(QStringLiteral("; ")));
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace

// The worksheet cell is written only on the row of sheet 1 and spans every row of that worksheet,
// which relies on progressOf numbering sheets from 1. A worksheet with no sheets adds no rows at
// all.
QString progressHtml(const std::vector<WorksheetProgress>& progress, const QDateTime& now,
                     const std::vector<FamilyItems>& items)
{
    QString html = QStringLiteral("<h2>Progress</h2><p>Corvalle Lyrabel, %1</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                                  "<tr><th width=\"30%\">Worksheet</th><th>Sheet</th><th>Started</th><th>Latest score</th>"
                                  "<th>When</th><th>Best score</th><th>When</th></tr>")
                       .arg(QLocale().toString(now.toLocalTime(), QLocale::LongFormat).toHtmlEscaped());
    for (const WorksheetProgress& w : progress) {
        const int rows = int(w.sheets.size());
        for (const SheetProgress& s : w.sheets) {
            html += QStringLiteral("<tr>");
            if (s.sheet == 1)
                html += QStringLiteral("<td rowspan=\"%1\"><b>%2</b><br>%3 of %4 %5 started</td>")
                            .arg(rows).arg(w.title.toHtmlEscaped()).arg(w.started).arg(rows)
                            .arg(rows == 1 ? QStringLiteral("sheet") : QStringLiteral("sheets"));
            // Texts that come from data are escaped; scores and sheet numbers are made only of
            // digits and fixed words.
            html += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                        .arg(s.sheet)
                        .arg(s.started ? QStringLiteral("yes") : QStringLiteral("no"), score(s.latest),
                             when(s.latest).toHtmlEscaped(), score(s.best), when(s.best).toHtmlEscaped());
        }
    }
    html += QStringLiteral("</table>");
    // The items section is added only when there is at least one family.
    if (!items.empty())
        html += itemsSection(items);
    return html;
}

}  // namespace learner

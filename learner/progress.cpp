// Corvalle Lyrabel — the Progress report.
#include "learner/progress.h"

#include <QLocale>

namespace learner {

namespace {

// a/b > c/d without rounding.
bool better(const Check& a, const Check& b)
{
    if (a.total == 0 || b.total == 0)
        return a.total != 0 && a.right > 0;
    return qint64(a.right) * b.total > qint64(b.right) * a.total;
}

QString score(const std::optional<Check>& c)
{
    return c ? QStringLiteral("%1 of %2").arg(c->right).arg(c->total) : QStringLiteral("–");
}

QString when(const std::optional<Check>& c)
{
    return c ? QLocale().toString(c->when.toLocalTime(), QLocale::ShortFormat) : QString();
}

}  // namespace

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

QString progressHtml(const std::vector<WorksheetProgress>& progress, const QDateTime& now)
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
            html += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                        .arg(s.sheet)
                        .arg(s.started ? QStringLiteral("yes") : QStringLiteral("no"), score(s.latest),
                             when(s.latest).toHtmlEscaped(), score(s.best), when(s.best).toHtmlEscaped());
        }
    }
    html += QStringLiteral("</table>");
    return html;
}

}  // namespace learner

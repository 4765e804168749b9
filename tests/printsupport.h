// Corvalle Lyrabel — what the printing tests share: a window that shows where
// its picture lands on a page, reading PDFs back with poppler, and the files
// cups-pdf writes for a real job.
#pragma once

#include "ui/model/element.h"
#include "ui/model/windowdef.h"
#include "ui/model/workpageframe.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

namespace testing {

// A window filled yellow edge to edge, so a printed page shows exactly where the picture went.
inline ui::WindowDef yellowSheet(ui::PrintScaling scaling)
{
    ui::WindowDef def;
    def.className = "TYellow";
    def.instance = "yellow";
    def.title = "Yellow";
    def.printScaling = scaling;
    def.elements = {ui::shape(0, 0, 632, 450).filled(ui::yellow).pen(ui::yellow), ui::printButton(0, 0, 41, 25)};
    return def;
}

// What a poppler tool printed on stdout and on stderr; both empty when it is missing.
struct PopplerOutput {
    QString out;
    QString err;
};

inline PopplerOutput runPoppler(const QString& tool, const QStringList& args)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty())
        return {};
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(60000);
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// What a poppler tool printed on stdout; empty when it is missing.
inline QString poppler(const QString& tool, const QStringList& args)
{
    return runPoppler(tool, args).out;
}

// One page of a PDF rendered at 72 dpi; a null image when poppler is missing.
inline QImage renderPdfPage(const QString& pdf, int page = 1)
{
    QTemporaryDir dir;
    poppler(QStringLiteral("pdftoppm"), {"-r", "72", "-f", QString::number(page), "-l", QString::number(page),
                                          "-png", "-singlefile", pdf, dir.filePath("page")});
    return QImage(dir.filePath("page.png"));
}

// Bounding box of the non-white pixels.
inline QRect inkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether every edge of `a` lies within `slack` pixels of the same edge of `b`.
inline bool closeTo(const QRect& a, const QRect& b, int slack = 2)
{
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack &&
           std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

// The failure message when the ink is not where it was expected.
inline QString inkMismatch(const QRect& ink, const QRect& expected)
{
    return QStringLiteral("ink at (%1,%2) %3x%4, expected (%5,%6) %7x%8")
        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height());
}

// A PDF in `dir` that is not among `before` (cups-pdf's output for a new job);
// empty while there is none.
inline QString newPdfIn(const QString& dir, const QStringList& before)
{
    for (const QString& f : QDir(dir).entryList({"*.pdf"}, QDir::Files))
        if (!before.contains(f))
            return QDir(dir).filePath(f);
    return {};
}

}  // namespace testing

// Corvalle Lyrabel — bench-pdfcanvas: what the drawn elements of every window
// (first sheet, keys covered) cost in a 1200-dpi PDF, one page per window, at
// the design's physical size (12.5 dots per design pixel): painted straight
// onto the PDF (shapes as device-resolution paths), against the 96-dpi
// painting recorded and replayed enlarged (shapes as one rectangle per pixel
// row). Prints time and file size of each. Widgets (fields, buttons, tabs)
// are left out: they are the same either way.
//
// Usage: bench-pdfcanvas [OUTDIR]   (offscreen; PDFs written to OUTDIR or /tmp)
#include "app/windowset.h"
#include "ui/canvas.h"
#include "ui/fonts.h"
#include "ui/snapshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <cstdio>
#include <functional>

namespace {

// Paints every shown canvas of a window with `paint`, at its place in the window.
void paintWindow(QPainter& p, ui::PageWindow* w, const std::function<void(QPainter&, const ui::Canvas&)>& paint)
{
    std::vector<ui::Canvas*> canvases{w};
    for (ui::Canvas* c : w->findChildren<ui::Canvas*>())
        canvases.push_back(c);
    for (ui::Canvas* c : canvases) {
        if (c != w && !c->isVisibleTo(w))
            continue;
        p.save();
        p.translate(c->mapTo(w, QPoint(0, 0)));
        p.setClipRect(c->rect());
        paint(p, *c);
        p.restore();
    }
}

double writePdf(const app::WindowSet& set, const QString& file, bool recorded, qint64* bytes)
{
    QElapsedTimer timer;
    timer.start();
    QPdfWriter pdf(file);
    pdf.setResolution(1200);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&pdf);
    bool first = true;
    for (const auto& w : set.windows()) {
        if (!first)
            pdf.newPage();
        first = false;
        p.save();
        p.scale(12.5, 12.5);
        paintWindow(p, w.get(), [recorded](QPainter& painter, const ui::Canvas& c) {
            if (!recorded) {
                c.paintContent(painter);
                return;
            }
            QPicture picture;  // the 96-dpi painting, replayed enlarged
            QPainter recorder(&picture);
            c.paintContent(recorder);
            recorder.end();
            painter.drawPicture(0, 0, picture);
        });
        p.restore();
    }
    p.end();
    *bytes = QFileInfo(file).size();
    return timer.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    ui::installFonts();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    app::WindowSet set;
    for (const auto& w : set.windows()) {
        ui::applyState(w.get(), {.page = 1});
        w->showWindow();
    }
    for (bool recorded : {false, true}) {
        qint64 bytes = 0;
        const QString file = dir + (recorded ? QStringLiteral("/canvases-rows.pdf") : QStringLiteral("/canvases-paths.pdf"));
        writePdf(set, file, recorded, &bytes);  // warm-up: fonts, pictures
        const double ms = writePdf(set, file, recorded, &bytes);
        std::printf("%-44s %8.1f ms %10lld bytes  %s\n",
                    recorded ? "96-dpi painting replayed (rows)" : "painted at 1200 dpi (device paths)", ms,
                    static_cast<long long>(bytes), qPrintable(file));
    }
    return 0;
}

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
#include "benchsetup.h"
#include "ui/paint/canvas.h"
#include "ui/paint/fonts.h"
#include "ui/paint/paintscale.h"
#include "ui/print/snapshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>

#include <cstdio>
#include <functional>
#include <optional>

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

enum class Way { Direct, RecordedAt96, RecordedScaled };

double writePdf(const app::WindowSet& set, const QString& file, Way way, qint64* bytes)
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
        paintWindow(p, w.get(), [way](QPainter& painter, const ui::Canvas& c) {
            if (way == Way::Direct) {
                c.paintContent(painter);
                return;
            }
            // Recorded, then replayed enlarged: at 96 dpi, or told the
            // printer's scale while recording.
            QPicture picture;
            QPainter recorder(&picture);
            {
                std::optional<ui::ScopedPaintScale> printer;
                if (way == Way::RecordedScaled)
                    printer.emplace(recorder, 12.5);
                c.paintContent(recorder);
            }
            recorder.end();
            // A picture replays at its own 96 dpi scaled to the device's
            // resolution by itself: the design scale comes off for it.
            painter.save();
            painter.scale(1 / 12.5, 1 / 12.5);
            painter.drawPicture(0, 0, picture);
            painter.restore();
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
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    ui::installFonts();
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    app::WindowSet set;
    for (const auto& w : set.windows()) {
        ui::applyState(w.get(), {.page = 1});
        w->showWindow();
    }
    struct Run { Way way; const char* name; const char* file; };
    for (const Run& run : {Run{Way::Direct, "painted at 1200 dpi (device paths)", "/canvases-paths.pdf"},
                           Run{Way::RecordedScaled, "QPicture with ScopedPaintScale 12.5", "/canvases-picture.pdf"},
                           Run{Way::RecordedAt96, "96-dpi painting replayed (rows)", "/canvases-rows.pdf"}}) {
        qint64 bytes = 0;
        const QString file = dir + QString::fromLatin1(run.file);
        writePdf(set, file, run.way, &bytes);  // warm-up: fonts, pictures
        const double ms = writePdf(set, file, run.way, &bytes);
        std::printf("%-44s %8.1f ms %10lld bytes  %s\n", run.name, ms, static_cast<long long>(bytes), qPrintable(file));
    }
    return 0;
}

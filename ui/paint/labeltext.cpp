// Corvalle Lyrabel — a label's caption, painted at any device resolution.
#include "ui/paint/labeltext.h"

#include "ui/paint/fonts.h"
#include "ui/paint/paintscale.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

namespace ui {

namespace {

// The font without hinting: its letters' true shapes and advances. A face
// with bitmaps only ("MS Sans Serif") has no shapes to scale, nor any a PDF
// can carry: its outline look-alike stands in, as on a screen that scales.
// (Its glyphs reach a printing paint engine as bare glyph indices, with no
// font or text left to draw them in the look-alike there.)
QFont unhinted(const Font& f)
{
    QFont q = toQFont(f);
    if (!QFontDatabase::isSmoothlyScalable(QFontInfo(q).family()))
        q.setFamily(QStringLiteral("Liberation Sans"));
    q.setHintingPreference(QFont::PreferNoHinting);
    return q;
}

}  // namespace

void drawLabelText(QPainter& p, QPointF topLeft, const Font& font, const QString& text)
{
    const QFont design = toQFont(font);
    const int ascent = QFontMetrics(design).ascent();
    if (paintsDesignPixels(p) || text.isEmpty()) {
        p.setFont(design);
        p.drawText(QPointF(topLeft.x(), topLeft.y() + ascent), text);
        return;
    }
    // The letters at their true advances (no kerning, as designed), spread
    // evenly so that the caption is exactly as wide as the design's hinted
    // text: the label's box stays filled as designed, and no letter takes the
    // whole pixel that hinting at 96 dpi rounded its advance up or down by.
    QTextLayout layout(text, unhinted(font));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const qreal natural = line.naturalTextWidth();
    const qreal stretch = natural > 0 ? QFontMetricsF(design).horizontalAdvance(text) / natural : 1;
    const QPointF baseline(topLeft.x(), topLeft.y() + ascent - line.ascent());
    for (QGlyphRun run : layout.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at.setX(at.x() * stretch);
        run.setPositions(positions);
        p.drawGlyphRun(baseline, run);
    }
}

}  // namespace ui

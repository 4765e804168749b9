// Corvalle Lyrabel — a label's caption, painted at any device resolution.
#pragma once

#include "ui/model/element.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace ui {

// Draws one line of text from `topLeft` (the top of the line) in the painter's
// pen colour. At design pixels this is the design's hinted text exactly. At
// any other resolution the letters are the font's unhinted outlines at their
// true advances, spread to the design's text width: the 96-dpi advances,
// each rounded to a whole design pixel by hinting, would space them unevenly
// once enlarged ("Me asure").
void drawLabelText(QPainter& p, QPointF topLeft, const Font& font, const QString& text);

}  // namespace ui

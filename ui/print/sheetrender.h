// Corvalle Lyrabel — a worksheet's printed picture at any resolution.
//
// The same content the "Print" button captures (the client area, a 1-px frame
// line along the top and left edges, everything one pixel right of and below
// its screen place) recorded as painting commands, so that a printer or a PDF
// gets text as text and shapes as shapes at its own resolution.
#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QPrinter;
class QWidget;

namespace ui {

class PageWindow;

// Paints the window's printed picture scaled into `target` (painter coordinates).
void paintClient(QPainter& painter, QWidget* window, const QRect& target);

// Where the window's picture goes on the printer's current page, in the
// printer painter's coordinates: the designed scaling rule of the window, at
// the top-left corner of the printable area.
QRect printedRect(const PageWindow* window, QSize picture, const QPrinter& printer);

}  // namespace ui

// Corvalle Lyrabel — reading note and rest glyphs back from what is drawn.
#include "sound/glyphs.h"

#include "diagrams/glyphs.h"
#include "ui/paint/canvas.h"
#include "ui/window/engine.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace sound {

namespace {

// Copies the element's box as laid out, so notes and rests report the same canvas pixels the
// canvas drew them at.
QRect rectOf(const ui::Element& e) { return QRect(e.box.x, e.box.y, e.box.w, e.box.h); }

// Flags and rest blocks are solid black-filled rectangles; an outlined or differently filled
// rectangle does not count.
bool blackFilled(const ui::Element& e)
{
    return e.kind == ui::Kind::Shape && e.form == ui::ShapeForm::Rectangle && e.fill == ui::black &&
           e.fillStyle == ui::FillStyle::Solid;
}

// A stem: a 1-px black line.
bool isStem(const ui::Element& e)
{
    // Goes by the outline rather than the fill, and needs more than 10 px of height, so short
    // flags and rest blocks are not taken for stems.
    return e.kind == ui::Kind::Shape && e.form == ui::ShapeForm::Rectangle && e.outline == ui::black &&
           e.box.w >= 1 && e.box.w <= 2 && e.box.h > 10;
}

}  // namespace

std::vector<Glyph> glyphs(const ui::Canvas& canvas, int dpi)
{
    // Design sizes are for 96 dpi; px scales them to the resolution the canvas was laid out for
    // before they are compared with drawn boxes.
    const auto px = [dpi](int v) { return ui::scaleValue(v, dpi, 96); };
    const auto& drawn = canvas.drawn();
    std::vector<Glyph> out;
    for (const ui::Canvas::Drawn& d : drawn) {
        const ui::Element& e = d.element;
        // Rest pictures, by their picture's name.
        if (e.kind == ui::Kind::Picture) {
            for (music::NoteValue v : {music::NoteValue::Quarter, music::NoteValue::Eighth, music::NoteValue::Sixteenth})
                if (e.image == diagrams::restImage(v)) out.push_back({rectOf(e), rectOf(e), v, true});
            continue;
        }
        // Rest blocks: hanging from their line (whole) or standing on it (half).
        if (blackFilled(e) && std::abs(e.box.w - px(diagrams::restBlockWidth)) <= 1 &&
            std::abs(e.box.h - px(diagrams::restBlockHeight)) <= 1) {
            // The block's line is any shape of rest-line width (±1 px), at most 2 px tall,
            // spanning the block sideways. For a block at y 40, 5 px tall, a line at y 40 makes it
            // whole and one at y 44 makes it half.
            for (const ui::Canvas::Drawn& l : drawn) {
                const ui::Element& line = l.element;
                if (line.kind != ui::Kind::Shape || std::abs(line.box.w - px(diagrams::restLineWidth)) > 1 ||
                    line.box.h > 2 || line.box.x > e.box.x || line.box.x + line.box.w < e.box.x + e.box.w)
                    continue;
                if (line.box.y == e.box.y) out.push_back({rectOf(e), rectOf(e), music::NoteValue::Whole, true});
                else if (line.box.y == e.box.y + e.box.h - 1) out.push_back({rectOf(e), rectOf(e), music::NoteValue::Half, true});
            }
            continue;
        }
        // Every circle is taken as a note head; anything else drawn is skipped here.
        if (e.kind != ui::Kind::Shape || e.form != ui::ShapeForm::Circle) continue;
        // Notes: a head, the stem on its right edge (a sheet may draw it two
        // pixels off), and the flags on the stem.
        const QRect head = rectOf(e);
        const bool filled = e.fill == ui::black;
        QRect area = head;
        const ui::Element* stem = nullptr;
        // Example: a head at x 100, 12 px wide, ends at x 111, so a stem starting anywhere from x
        // 108 to 114 counts if it overlaps the head's rows, give or take a pixel; where several
        // match, the last drawn wins.
        for (const ui::Canvas::Drawn& s : drawn)
            if (isStem(s.element) && std::abs(s.element.box.x - (head.x() + head.width() - 1)) <= 3 &&
                rectOf(s.element).adjusted(0, -1, 0, 1).intersects(QRect(head.x(), head.y(), head.width(), head.height()).adjusted(-2, 0, 2, 0)))
                stem = &s.element;
        int flags = 0;
        if (stem) {
            area |= rectOf(*stem);
            // A flag must start within a pixel of the stem's x and touch the stem stretched 10 px
            // up and down; each one found adds to the count and grows the area.
            const QRect reach = rectOf(*stem).adjusted(-2, -10, 2, 10);
            for (const ui::Canvas::Drawn& f : drawn)
                if (blackFilled(f.element) && f.element.box.w > 8 && f.element.box.h <= px(12) &&
                    std::abs(f.element.box.x - stem->box.x) <= 1 && reach.intersects(rectOf(f.element))) {
                    ++flags;
                    area |= rectOf(f.element);
                }
        }
        // A hollow head is half with a stem and whole without; a filled one is quarter, eighth
        // with one flag, sixteenth with two or more.
        music::NoteValue value = music::NoteValue::Quarter;
        if (!filled) value = stem ? music::NoteValue::Half : music::NoteValue::Whole;
        else if (flags == 1) value = music::NoteValue::Eighth;
        else if (flags >= 2) value = music::NoteValue::Sixteenth;
        out.push_back({area, head, value, false});
    }
    return out;
}

}  // namespace sound

// Corvalle Lyrabel — what sounds where on a window's drawing, read from what
// the window says it means, scaled as the window is laid out.
#include "sound/hotspots.h"

#include "meaning/meanings.h"
#include "ui/window/engine.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

namespace sound {

QRect scaledRect(ui::Rect r, int dpi)
{
    // Each of x, y, width and height is scaled on its own from the 96-dpi design, as the engine
    // lays out elements, so hotspots line up with what is drawn.
    return QRect(ui::scaleValue(r.x, dpi, 96), ui::scaleValue(r.y, dpi, 96), ui::scaleValue(r.w, dpi, 96),
                 ui::scaleValue(r.h, dpi, 96));
}

const meaning::WindowMeaning& meaningOf(const meaning::Meanings& meanings, const ui::PageWindow& window)
{
    // A window the account does not know gets this function-static empty account, so callers get a
    // reference rather than nullptr.
    static const meaning::WindowMeaning nothing;
    const meaning::WindowMeaning* m = meanings.of(&window);
    return m ? *m : nothing;
}

namespace {

// A caption's box has no size until it is laid out: the label drawn there, as the engine sized it.
QRect pressedArea(ui::Rect declared, const ui::Canvas& canvas, int dpi)
{
    // A zero-size box gives only a position: the label drawn at exactly that scaled corner
    // supplies the size; with no such label the empty rectangle holds no point, so that caption
    // never plays.
    if (declared.w > 0 || declared.h > 0)
        return scaledRect(declared, dpi);
    const QRect at = scaledRect(declared, dpi);
    for (const ui::Canvas::Drawn& d : canvas.drawn())
        if (d.element.kind == ui::Kind::Label && d.element.box.x == at.x() && d.element.box.y == at.y())
            return QRect(d.element.box.x, d.element.box.y, d.element.box.w, d.element.box.h);
    return {};
}

}  // namespace

Spots spotsOn(const meaning::WindowMeaning& m, const ui::PageWindow& window, const ui::Canvas& canvas)
{
    Spots out;
    const std::optional<meaning::Surface> surface = meaning::Meanings::surfaceOf(canvas);
    if (!surface)
        return out;
    const int dpi = window.resolution();
    // Counts only keyboards on this surface, so keyboard 0 is the first declared on this canvas,
    // not in the window.
    int keyboard = 0;
    for (const meaning::Keyboard& k : m.keyboards) {
        if (k.on != *surface)
            continue;
        for (const meaning::Key& key : k.keys)
            out.hotspots.push_back({scaledRect(key.rect, dpi), key.pitch, Hotspot::What::Key, keyboard, key.index});
        ++keyboard;
    }
    for (const meaning::Head& h : m.heads)
        if (h.on == *surface)
            out.hotspots.push_back({scaledRect(h.rect, dpi), h.pitch, Hotspot::What::Head});
    for (const meaning::Glyph& g : m.glyphs)
        if (g.on == *surface)
            out.glyphs.push_back({scaledRect(g.area, dpi), g.beat});
    for (const meaning::Example& e : m.examples) {
        if (e.on != *surface)
            continue;
        // The spot points into `m`, so it is usable only while the account it was read from lives.
        ExampleSpot spot{{}, e.withShift, &e};
        for (const ui::Rect& r : e.pressed)
            spot.pressed.push_back(pressedArea(r, canvas, dpi));
        out.examples.push_back(std::move(spot));
    }
    return out;
}

std::vector<Hotspot> hotspots(const meaning::Meanings& meanings, const ui::PageWindow& window, const ui::Canvas& canvas)
{
    // Builds the whole Spots and keeps only the key and head hotspots.
    return spotsOn(meaningOf(meanings, window), window, canvas).hotspots;
}

const Hotspot* hotspotAt(const std::vector<Hotspot>& spots, QPoint at)
{
    const Hotspot* hit = nullptr;
    // The whole list is scanned rather than stopping at the first hit, so where rectangles overlap
    // the later one is returned.
    for (const Hotspot& s : spots)
        if (s.rect.contains(at)) hit = &s;
    return hit;
}

}  // namespace sound

// Corvalle Lyrabel — what sounds where on a window's drawing.
//
// Sections: every keyboard · keys · staffs · heads
//
// Keys are found by matching every keyboard the program declares against the
// canvas's drawn rectangles, so pages need no sound code of their own. Heads
// are the drawn circles; the staff they sit on (bar staff, grand-staff picture
// or hatched staff) and the window's clef give their pitch.
#include "sound/hotspots.h"

#include "diagrams/keyboard.h"
#include "diagrams/pitchrules.h"
#include "diagrams/staff.h"
#include "ui/widgets/widgets.h"
#include "ui/window/engine.h"
#include "ui/window/pagewindow.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace sound {

namespace {

using diagrams::KeyboardSpec;

// ---------------------------------------------------------- every keyboard

struct Placed {
    const char* instance;  // the window
    int page;              // its notebook's page; -1: any canvas of the window
    KeyboardSpec keys;
};

// The lesson book's pages as its notebook lists them.
enum LessonPage { Treble = 3, Bass = 4, KeyboardInfo = 6, Major, Minor, Seventh, MajorSeventh, MinorSeventh,
                  Chords, Scale };

const std::vector<Placed>& everyKeyboard()
{
    static const std::vector<Placed> placed = [] {
        using namespace diagrams;
        std::vector<Placed> p{
            // window          page          keyboard
            {"LessonBook",     KeyboardInfo, keyboardInfoPage()},
            {"LessonBook",     Major,        majorPageLeft()},
            {"LessonBook",     Major,        majorPageRight()},
            {"LessonBook",     Minor,        minorPageLeft()},
            {"LessonBook",     Minor,        minorPageRight()},
            {"LessonBook",     Seventh,      seventhPageLeft()},
            {"LessonBook",     Seventh,      seventhPageRight()},
            {"LessonBook",     MajorSeventh, major7thPageLeft()},
            {"LessonBook",     MajorSeventh, major7thPageRight()},
            {"LessonBook",     MinorSeventh, minor7thPageLeft()},
            {"LessonBook",     MinorSeventh, minor7thPageRight()},
            {"LessonBook",     Chords,       chordExamplePanelTop()},
            {"LessonBook",     Chords,       chordExamplePanelMiddle()},
            {"LessonBook",     Chords,       chordExamplePanelBottom()},
            {"LessonBook",     Scale,        scalePageUpper(0)},
            {"LessonBook",     Scale,        scalePageUpper(1)},
            {"LessonBook",     Scale,        scalePageLower()},
            {"ChordWorkpage",  -1,           chordWorkpageKeyboard()},
        };
        for (const char* sheet : {"mcmc", "minorcw", "sthcw", "msthcw", "misthcw"})
            p.push_back({sheet, -1, chordWorkpagesKeyboard()});
        for (int sheet = 1; sheet <= 5; ++sheet)
            for (bool lower : {false, true}) p.push_back({"kw", sheet - 1, keyboardWorkpageSheet(sheet, lower)});
        for (int row = 0; row < 3; ++row) p.push_back({"ssc", -1, scaleWorkpageRow(row)});
        return p;
    }();
    return placed;
}

QRect toQRect(ui::Rect r) { return QRect(r.x, r.y, r.w, r.h); }

ui::Rect scaled(ui::Rect r, int dpi)
{
    return {ui::scaleValue(r.x, dpi, 96), ui::scaleValue(r.y, dpi, 96), ui::scaleValue(r.w, dpi, 96),
            ui::scaleValue(r.h, dpi, 96)};
}

bool isRectangle(const ui::Element& e) { return e.kind == ui::Kind::Shape && e.form == ui::ShapeForm::Rectangle; }

// ------------------------------------------------------------------- keys

void addKeys(const ui::PageWindow& window, const ui::Canvas& canvas, std::vector<Hotspot>& out)
{
    const int page = notebookPage(canvas);
    const auto& drawn = canvas.drawn();
    int keyboard = 0;
    for (const Placed& placed : everyKeyboard()) {
        if (window.instance() != placed.instance || (placed.page >= 0 && placed.page != page)) continue;
        const diagrams::Keyboard kb(placed.keys);
        const int first = *music::keyNumber(placed.keys.firstKey);
        // The keyboard is on this canvas if every one of its keys is drawn here.
        std::vector<Hotspot> keys;
        for (const diagrams::Key& key : kb.keys()) {
            const ui::Rect r = scaled(key.rect, window.resolution());
            bool found = false;
            for (const ui::Canvas::Drawn& d : drawn)
                if (isRectangle(d.element) && d.element.box == r) { found = true; break; }
            if (!found) break;
            keys.push_back({toQRect(r), music::keyPitch(first, key.index), Hotspot::What::Key, keyboard, key.index});
        }
        if (keys.size() == kb.keys().size()) {
            out.insert(out.end(), keys.begin(), keys.end());
            ++keyboard;
        }
    }
}

// ----------------------------------------------------------------- staffs

// A staff a head may sit on: where position p's centre lies (design pixels).
struct Staff {
    QRect area;                                 // the staff, widened for ledger notes
    std::optional<music::Clef> clef;            // unset: both clefs of a grand staff
    std::function<double(music::Clef, int)> y;  // centre of position p
};

std::optional<music::Clef> barStaffClef(const ui::PageWindow& window, const ui::Canvas& canvas)
{
    // The reading worksheets read every staff by the window's clef; the
    // lesson pages by their own.
    if (window.instance() == "btb") return music::Clef::Treble;
    if (window.instance() == "bsb") return music::Clef::Bass;
    if (window.instance() == "LessonBook") {
        if (notebookPage(canvas) == Treble) return music::Clef::Treble;
        if (notebookPage(canvas) == Bass) return music::Clef::Bass;
    }
    return std::nullopt;
}

std::vector<Staff> staffs(const ui::PageWindow& window, const ui::Canvas& canvas, double unscale)
{
    std::vector<Staff> out;
    const auto& drawn = canvas.drawn();
    const auto design = [unscale](ui::Rect r) {
        return QRect(int(std::lround(r.x * unscale)), int(std::lround(r.y * unscale)),
                     int(std::lround(r.w * unscale)), int(std::lround(r.h * unscale)));
    };
    const int ledger = 40;
    std::vector<QRect> bars;
    for (const ui::Canvas::Drawn& d : drawn) {
        const ui::Element& e = d.element;
        const QRect box = design(e.box);
        if (e.kind == ui::Kind::Picture && e.image.rfind("grandstaff", 0) == 0) {
            const double scale = e.stretch ? box.height() / double(diagrams::grandStaffHeight) : 1.0;
            const int top = box.y();
            out.push_back({box.adjusted(0, -ledger, 0, ledger), std::nullopt, [top, scale](music::Clef c, int p) {
                               return top + diagrams::grandStaffY(c, p, 0) * scale;
                           }});
        } else if (e.kind == ui::Kind::Shape && e.fillStyle == ui::FillStyle::HorizontalHatch) {
            const ui::Rect r{box.x(), box.y(), box.width(), box.height()};
            std::optional<music::Clef> clef;
            if (r == diagrams::chordWorkpageTrebleStaff) clef = music::Clef::Treble;
            if (r == diagrams::chordWorkpageBassStaff) clef = music::Clef::Bass;
            if (clef && diagrams::hatchedStaffLines(r).size() == 5)
                out.push_back({box.adjusted(0, -ledger / 2, 0, ledger / 2), clef,
                               [r](music::Clef, int p) { return diagrams::hatchedStaffY(r, p); }});
        } else if (isRectangle(e) && box.height() == 9 && box.width() > 40) {
            bars.push_back(box);
        }
    }
    // Five bars 24 px apart make a bar staff; its clef is the window's.
    if (const auto clef = barStaffClef(window, canvas)) {
        for (const QRect& b : bars) {
            int found = 1;
            for (int i = 1; i < 5; ++i)
                for (const QRect& o : bars)
                    if (std::abs(o.y() - (b.y() + 24 * i)) <= 1 && std::abs(o.x() - b.x()) <= 3) { ++found; break; }
            if (found != 5) continue;
            const int top = b.y();
            out.push_back({QRect(b.x(), top - ledger, b.width(), 96 + 9 + 2 * ledger), clef,
                           [top](music::Clef, int p) { return double(diagrams::barStaffY(top, p)); }});
        }
    }
    return out;
}

// ------------------------------------------------------------------ heads

// Each "#" raises the one head beside it: the nearest whose centre lies
// within the sign's height, left or right of it (the sheets draw it on
// either side, even right of a stem).
std::vector<bool> raisedHeads(const std::vector<ui::Canvas::Drawn>& drawn, const std::vector<QRect>& heads,
                              double unscale)
{
    std::vector<bool> raised(heads.size(), false);
    for (const ui::Canvas::Drawn& d : drawn) {
        const ui::Element& e = d.element;
        if (e.kind != ui::Kind::Label || e.caption != "#") continue;
        const double left = e.box.x * unscale, right = (e.box.x + std::max(e.box.w, 8)) * unscale;
        const double top = e.box.y * unscale, bottom = (e.box.y + std::max(e.box.h, 12)) * unscale;
        int nearest = -1;
        double gapOfNearest = 20;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            const QRect& h = heads[i];
            const double centre = h.y() + (h.height() - 1) / 2.0;
            if (centre < top - 2 || centre > bottom + 2) continue;
            const double gap = std::max({left - (h.x() + h.width()), h.x() - right, 0.0});
            if (gap < gapOfNearest) { gapOfNearest = gap; nearest = int(i); }
        }
        if (nearest >= 0) raised[std::size_t(nearest)] = true;
    }
    return raised;
}

void addHeads(const ui::PageWindow& window, const ui::Canvas& canvas, std::vector<Hotspot>& out)
{
    const double unscale = 96.0 / window.resolution();
    const auto& drawn = canvas.drawn();
    std::vector<const ui::Element*> circles;
    std::vector<QRect> heads;  // design pixels
    for (const ui::Canvas::Drawn& d : drawn) {
        const ui::Element& e = d.element;
        if (e.kind != ui::Kind::Shape || e.form != ui::ShapeForm::Circle) continue;
        circles.push_back(&e);
        heads.emplace_back(int(std::lround(e.box.x * unscale)), int(std::lround(e.box.y * unscale)),
                           int(std::lround(e.box.w * unscale)), int(std::lround(e.box.h * unscale)));
    }
    if (heads.empty()) return;
    const std::vector<Staff> onCanvas = staffs(window, canvas, unscale);
    const std::vector<bool> raised = raisedHeads(drawn, heads, unscale);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        const QRect& head = heads[i];
        const double centre = diagrams::headCentreY({head.x(), head.y(), head.width(), head.height()});
        std::optional<int> best;
        double bestOff = 3.0;  // a head lies on its position within a few pixels
        for (const Staff& s : onCanvas) {
            if (!s.area.intersects(head)) continue;
            for (music::Clef clef : {music::Clef::Treble, music::Clef::Bass}) {
                if (s.clef && *s.clef != clef) continue;
                // Ledger positions continue the staff's spacing.
                const double bottom = s.y(clef, 0), step = (s.y(clef, 8) - bottom) / 8;
                for (int p = -4; p <= 12; ++p) {
                    const double y = p >= 0 && p <= 8 ? s.y(clef, p) : bottom + step * p;
                    const double off = std::abs(y - centre);
                    if (off < bestOff) {
                        bestOff = off;
                        best = music::staffPitch(clef, p, raised[i]);
                    }
                }
            }
        }
        if (best) out.push_back({toQRect(circles[i]->box), *best, Hotspot::What::Head});
    }
}

}  // namespace

int notebookPage(const ui::Canvas& canvas)
{
    for (const QWidget* w = &canvas; w; w = w->parentWidget()) {
        const auto* page = qobject_cast<const ui::Canvas*>(w);
        const auto* nb = w->parentWidget() ? qobject_cast<const ui::Notebook*>(w->parentWidget()) : nullptr;
        if (page && nb)
            for (int i = 0; i < nb->pageCount(); ++i)
                if (nb->page(i) == page) return i;
    }
    return -1;
}

std::vector<Hotspot> hotspots(const ui::PageWindow& window, const ui::Canvas& canvas)
{
    std::vector<Hotspot> out;
    addKeys(window, canvas, out);
    addHeads(window, canvas, out);
    return out;
}

const Hotspot* hotspotAt(const std::vector<Hotspot>& spots, QPoint at)
{
    const Hotspot* hit = nullptr;
    for (const Hotspot& s : spots)
        if (s.rect.contains(at)) hit = &s;
    return hit;
}

}  // namespace sound

// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H in the worksheets.
//
// Sections: reading the sheet · chord sheets · scale sheets · beat sheets ·
//           the Chord Workpage · presses on the lesson pages
#include "sound/hear.h"

#include "diagrams/keyboard.h"
#include "diagrams/pitchrules.h"
#include "sound/glyphs.h"
#include "sound/hotspots.h"
#include "sound/sound.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QPoint>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace sound {

namespace {

// ------------------------------------------------------ reading the sheet

ui::Canvas* canvasOf(QWidget* w)
{
    return w ? qobject_cast<ui::Canvas*>(w->parentWidget()) : nullptr;
}

// The key-name label on the row through `centreY` (within `reach` px) that
// lies nearest left of `beforeX`: the question a field or a row answers.
std::optional<int> keyLabelNear(const ui::Canvas& canvas, double centreY, int beforeX, double reach)
{
    std::optional<int> key;
    int nearestX = std::numeric_limits<int>::min();
    for (const ui::Canvas::Drawn& d : canvas.drawn()) {
        const ui::Element& e = d.element;
        if (e.kind != ui::Kind::Label || e.box.x >= beforeX || e.box.x <= nearestX) continue;
        const auto k = music::keyNumber(e.caption);
        if (!k || std::abs(e.box.y + e.box.h / 2.0 - centreY) > reach) continue;
        nearestX = e.box.x;
        key = k;
    }
    return key;
}

// ----------------------------------------------------------- chord sheets

std::optional<music::ChordKind> chordSheetKind(const std::string& instance)
{
    static const std::map<std::string, music::ChordKind> kinds{
        {"mcmc", music::ChordKind::Major},         {"minorcw", music::ChordKind::Minor},
        {"sthcw", music::ChordKind::Seventh},      {"msthcw", music::ChordKind::MajorSeventh},
        {"misthcw", music::ChordKind::MinorSeventh},
    };
    const auto it = kinds.find(instance);
    return it == kinds.end() ? std::nullopt : std::optional(it->second);
}

bool playChordField(Sound& sound, ui::PageWindow& window, ui::EditField* field, bool right)
{
    const auto kind = chordSheetKind(window.instance());
    ui::Canvas* canvas = canvasOf(field);
    if (!kind || !canvas || !field->objectName().startsWith(QStringLiteral("answer"))) return false;
    if (!right) {
        sound.play(music::brokenThenTogether(music::namedPitches(field->text().toStdString())));
        return true;
    }
    // The row's question: the chord's first key, written left of the field.
    const QRect g = field->geometry().translated(-canvas->contentShift());
    const auto root = keyLabelNear(*canvas, g.center().y(), g.x(), g.height() / 2.0);
    if (!root) return false;
    sound.play(music::brokenThenTogether(music::chordPitches(*root, *kind)));
    return true;
}

// ----------------------------------------------------------- scale sheets

bool playScaleRow(Sound& sound, ui::PageWindow& window, ui::TickBox* box, bool right)
{
    static const QRegularExpression named(QStringLiteral("^sheet(\\d+)row(\\d)key(\\d+)$"));
    const auto m = named.match(box->objectName());
    ui::Canvas* canvas = canvasOf(box);
    if (window.instance() != "ssc" || !m.hasMatch() || !canvas) return false;
    const int row = m.captured(2).toInt();
    const diagrams::KeyboardSpec rowKeys = diagrams::scaleWorkpageRow(row);
    const diagrams::Keyboard keyboard(rowKeys);
    if (!right) {
        // The ticked keys of the row, left to right.
        std::vector<int> pitches;
        const QString prefix = QStringLiteral("sheet%1row%2key").arg(m.captured(1)).arg(row);
        const int first = *music::keyNumber(rowKeys.firstKey);
        for (const diagrams::Key& key : keyboard.keys()) {
            const auto* tick = canvas->findChild<ui::TickBox*>(prefix + QString::number(key.index),
                                                                Qt::FindDirectChildrenOnly);
            if (tick && tick->isChecked()) pitches.push_back(music::keyPitch(first, key.index));
        }
        sound.play(music::oneByOne(pitches));
        return true;
    }
    // The row's scale: its starting key is written left of the keyboard.
    const double scale = window.resolution() / 96.0;
    const diagrams::Key& firstKey = keyboard.at(0);
    const double middle = (firstKey.rect.y + firstKey.rect.h / 2.0) * scale;
    const auto root = keyLabelNear(*canvas, middle, std::numeric_limits<int>::max(), 48 * scale);
    if (!root) return false;
    sound.play(music::oneByOne(music::scalePitches(*root)));
    return true;
}

// ------------------------------------------------------------ beat sheets

// A beat sheet's field asks about the note just left of it: that note's
// length, at 60 quarter notes a minute, with the beat clicked.
bool playBeatField(Sound& sound, ui::PageWindow& window, ui::EditField* field)
{
    ui::Canvas* canvas = canvasOf(field);
    if (window.instance() != "sbbs" || !canvas) return false;
    const QRect g = field->geometry().translated(-canvas->contentShift());
    const std::vector<Glyph> drawn = glyphs(*canvas, window.resolution());  // `nearest` points into it
    const Glyph* nearest = nullptr;
    for (const Glyph& glyph : drawn)
        if (glyph.head.right() <= g.left() && g.left() - glyph.head.right() < 3 * g.height() &&
            glyph.area.top() <= g.bottom() && glyph.area.bottom() >= g.top() &&
            (!nearest || glyph.head.right() > nearest->head.right()))
            nearest = &glyph;
    if (!nearest) return false;
    sound.playRhythm(music::rhythm({{nearest->value, nearest->rest}}, rhythmPitch));
    return true;
}

// ------------------------------------------------------- the Chord Workpage

// The chord written above the caret: the heads in the column nearest the
// caret, on both staffs, rising.
bool playWrittenChord(Sound& sound, ui::PageWindow& window, ui::EditField* field)
{
    ui::Canvas* canvas = canvasOf(field);
    if (window.instance() != "ChordWorkpage" || !canvas) return false;
    const int caretX = field->geometry().x() + field->cursorRect().center().x() - canvas->contentShift().x();
    std::vector<Hotspot> heads;
    for (const Hotspot& h : hotspots(window, *canvas))
        if (h.what == Hotspot::What::Head) heads.push_back(h);
    if (heads.empty()) return false;
    const auto distance = [caretX](const Hotspot& h) { return std::abs(h.rect.center().x() - caretX); };
    const Hotspot& nearest = *std::min_element(heads.begin(), heads.end(),
                                               [&](const Hotspot& a, const Hotspot& b) { return distance(a) < distance(b); });
    std::vector<int> pitches;
    for (const Hotspot& h : heads)
        if (std::abs(h.rect.center().x() - nearest.rect.center().x()) <= 2 * nearest.rect.width())
            pitches.push_back(h.pitch);
    std::sort(pitches.begin(), pitches.end());
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    sound.play(music::brokenThenTogether(pitches));
    return true;
}

// --------------------------------------------- presses on the lesson pages

enum LessonPage { Beats = 2, Major = 7, MinorSeventh = 11, Scale = 13 };

// The keys carrying a red key name on keyboard `keyboard`, left to right.
std::vector<const Hotspot*> namedKeys(const ui::Canvas& canvas, const std::vector<Hotspot>& spots, int keyboard)
{
    std::vector<const Hotspot*> keys;
    for (const ui::Canvas::Drawn& d : canvas.drawn()) {
        if (d.element.kind != ui::Kind::Label || d.background != ui::red || !music::keyNumber(d.element.caption))
            continue;
        // A white key's name overhangs the key's lower edge: its top corner lies on the key.
        const QPoint centre(d.element.box.x + 2, d.element.box.y + 2);
        for (const Hotspot& h : spots)
            if (h.what == Hotspot::What::Key && h.keyboard == keyboard && h.rect.contains(centre) &&
                std::find(keys.begin(), keys.end(), &h) == keys.end())
                keys.push_back(&h);
    }
    std::sort(keys.begin(), keys.end(), [](const Hotspot* a, const Hotspot* b) { return a->pitch < b->pitch; });
    return keys;
}

// The keyboard a caption stands under, within `reach` px: the one whose keys span its centre.
int keyboardAbove(const std::vector<Hotspot>& spots, QPoint captionCentre, int reach)
{
    int best = -1, bestGap = reach;
    for (const Hotspot& h : spots) {
        if (h.what != Hotspot::What::Key || captionCentre.x() < h.rect.left() || captionCentre.x() > h.rect.right())
            continue;
        const int gap = captionCentre.y() - h.rect.bottom();
        if (gap > 0 && gap < bestGap) { bestGap = gap; best = h.keyboard; }
    }
    return best;
}

bool playChordCaption(Sound& sound, const ui::Canvas& canvas, QPoint at, const std::vector<Hotspot>& spots)
{
    for (const ui::Canvas::Drawn& d : canvas.drawn()) {
        const ui::Element& e = d.element;
        const QRect box(e.box.x, e.box.y, e.box.w, e.box.h);
        // A caption names its chord's first key, just under the keyboard.
        const std::string first = e.caption.substr(0, e.caption.find(' '));
        if (e.kind != ui::Kind::Label || !box.contains(at) || !music::keyNumber(first)) continue;
        const int keyboard = keyboardAbove(spots, box.center(), box.height() * 3);
        std::vector<int> pitches;
        for (const Hotspot* k : namedKeys(canvas, spots, keyboard)) pitches.push_back(k->pitch);
        if (pitches.empty()) return false;
        sound.play(music::brokenThenTogether(pitches));
        return true;
    }
    return false;
}

bool playMarkedScale(Sound& sound, const ui::Canvas& canvas, QPoint at, const std::vector<Hotspot>& spots)
{
    const Hotspot* key = hotspotAt(spots, at);
    if (!key || key->what != Hotspot::What::Key) return false;
    const std::vector<const Hotspot*> marked = namedKeys(canvas, spots, key->keyboard);
    if (marked.empty() || marked.front()->pitch != key->pitch) return false;
    // The major scale from the key pressed, as the page marks it.
    std::vector<int> pitches = music::scalePitches(key->pitch % 12);
    const int shift = key->pitch - pitches.front();
    for (int& p : pitches) p += shift;
    sound.play(music::oneByOne(pitches));
    return true;
}

bool playBeatGlyph(Sound& sound, const ui::PageWindow& window, const ui::Canvas& canvas, QPoint at)
{
    for (const Glyph& g : glyphs(canvas, window.resolution()))
        if (g.area.adjusted(-2, -2, 2, 2).contains(at)) {
            sound.playRhythm(music::rhythm({{g.value, g.rest}}, rhythmPitch));
            return true;
        }
    return false;
}

bool playLessonPage(Sound& sound, ui::PageWindow& window, bool right);

}  // namespace

bool playOnPress(Sound& sound, ui::PageWindow& window, const ui::Canvas& canvas, QPoint at,
                 Qt::KeyboardModifiers modifiers, const std::vector<Hotspot>& spots)
{
    if (window.instance() != "LessonBook") return false;
    const int page = notebookPage(canvas);
    if (page >= Major && page <= MinorSeventh) return playChordCaption(sound, canvas, at, spots);
    if (page == Scale && (modifiers & Qt::ShiftModifier)) return playMarkedScale(sound, canvas, at, spots);
    if (page == Beats) return playBeatGlyph(sound, window, canvas, at);
    return false;
}

namespace {

// From the keyboard, on a lesson page: Ctrl+H plays the page's first example
// (left chord, the scale of keyboard 1, the chart's notes), Ctrl+Shift+H its
// second (right chord, keyboard 2's scale, the chart's rests).
bool playLessonPage(Sound& sound, ui::PageWindow& window, bool right)
{
    auto* tabs = window.findChild<ui::Notebook*>(QStringLiteral("LessonTabs"));
    if (window.instance() != "LessonBook" || !tabs || tabs->currentIndex() < 0) return false;
    const int page = tabs->currentIndex();
    const ui::Canvas& canvas = *tabs->page(page);
    const std::vector<Hotspot> spots = hotspots(window, canvas);
    const int keyboard = right ? 1 : 0;
    if (page >= Major && page <= MinorSeventh) {
        std::vector<int> pitches;
        for (const Hotspot* k : namedKeys(canvas, spots, keyboard)) pitches.push_back(k->pitch);
        if (pitches.empty()) return false;
        sound.play(music::brokenThenTogether(pitches));
        return true;
    }
    if (page == Scale) {
        const std::vector<const Hotspot*> marked = namedKeys(canvas, spots, keyboard);
        return !marked.empty() && playMarkedScale(sound, canvas, marked.front()->rect.center(), spots);
    }
    if (page == Beats) {
        std::vector<Glyph> row;
        for (const Glyph& g : glyphs(canvas, window.resolution()))
            if (g.rest == right) row.push_back(g);
        // Left to right, as the chart reads.
        std::sort(row.begin(), row.end(), [](const Glyph& a, const Glyph& b) { return a.head.x() < b.head.x(); });
        std::vector<music::Beat> beats;
        for (const Glyph& g : row) beats.push_back({g.value, g.rest});
        if (beats.empty()) return false;
        sound.playRhythm(music::rhythm(beats, rhythmPitch));
        return true;
    }
    return false;
}

}  // namespace

bool playFocused(Sound& sound, ui::PageWindow& window, QWidget* focus, bool right)
{
    if (!focus || focus->window() != &window) return false;
    if (window.instance() == "LessonBook") return playLessonPage(sound, window, right);
    if (auto* field = qobject_cast<ui::EditField*>(focus))
        return playChordField(sound, window, field, right) || (!right && playBeatField(sound, window, field)) ||
               (!right && playWrittenChord(sound, window, field));
    if (auto* box = qobject_cast<ui::TickBox*>(focus)) return playScaleRow(sound, window, box, right);
    return false;
}

}  // namespace sound

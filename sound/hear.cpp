// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H, and presses on examples.
//
// Sections: examples · answer places · presses
#include "sound/hear.h"

#include "diagrams/pitchrules.h"
#include "language/language.h"
#include "meaning/meanings.h"
#include "sound/sound.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QPoint>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

namespace sound {

namespace {

// --------------------------------------------------------------- examples

void playExample(Sound& sound, const meaning::Example& e)
{
    // Chords sound broken and then together, scales note by note, and rhythms on the one rhythm
    // pitch, so only their beats differ.
    switch (e.way) {
    case meaning::Example::Way::Chord: sound.play(music::brokenThenTogether(e.pitches)); break;
    case meaning::Example::Way::Scale: sound.play(music::oneByOne(e.pitches)); break;
    case meaning::Example::Way::Rhythm: sound.playRhythm(music::rhythm(e.beats, rhythmPitch)); break;
    }
}

// The surface that shows in `window`: the page of its own notebook that is
// selected, or the window itself.
meaning::Surface shownSurface(ui::PageWindow& window)
{
    // Only direct children are searched, and the first notebook with a selected page decides; a
    // window with none counts as its own surface.
    for (QObject* child : window.children())
        if (auto* nb = qobject_cast<ui::Notebook*>(child); nb && nb->currentIndex() >= 0)
            return meaning::onPage(nb->currentIndex());
    return meaning::onWindow();
}

// The shown page's first example (Ctrl+H) or second (Ctrl+Shift+H).
bool playShownExample(Sound& sound, const meaning::WindowMeaning& m, ui::PageWindow& window, bool right)
{
    const meaning::Surface shown = shownSurface(window);
    std::vector<const meaning::Example*> examples;
    // Examples are matched on the page alone and kept in declared order, so index 0 is the first
    // on that page and index 1 the second.
    for (const meaning::Example& e : m.examples)
        if (e.on.page == shown.page) examples.push_back(&e);
    if (examples.empty()) return false;
    const std::size_t which = right ? 1 : 0;
    // Ctrl+Shift+H on a page with one example plays nothing.
    if (which >= examples.size()) return false;
    playExample(sound, *examples[which]);
    return true;
}

// ---------------------------------------------------------- answer places

const meaning::AnswerPlace* placeOf(const meaning::WindowMeaning& m, const QString& element)
{
    const std::string name = element.toStdString();
    // The first place listing the widget's object name wins; a widget in no place gets nullptr.
    for (const meaning::AnswerPlace& p : m.places)
        if (std::find(p.elements.begin(), p.elements.end(), name) != p.elements.end()) return &p;
    return nullptr;
}

// The chord written above the caret of the Chord Workpage's fields: the
// heads in the column nearest the caret, on both staffs, rising.
bool playWrittenChord(Sound& sound, const meaning::WindowMeaning& m, ui::PageWindow& window, ui::EditField* field)
{
    auto* canvas = qobject_cast<ui::Canvas*>(field->parentWidget());
    if (!canvas) return false;
    const std::optional<meaning::Surface> surface = meaning::Meanings::surfaceOf(*canvas);
    // The caret's x in the canvas's content coordinates, the frame the scaled heads are in: the
    // field's position plus the caret's centre, less the content shift.
    const int caretX = field->geometry().x() + field->cursorRect().center().x() - canvas->contentShift().x();
    std::vector<std::pair<QRect, int>> heads;
    for (const meaning::Head& h : m.heads)
        if (surface && h.on == *surface) heads.emplace_back(scaledRect(h.rect, window.resolution()), h.pitch);
    if (heads.empty()) return false;
    const auto distance = [caretX](const std::pair<QRect, int>& h) { return std::abs(h.first.center().x() - caretX); };
    const auto nearest = *std::min_element(heads.begin(), heads.end(),
                                           [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    std::vector<int> pitches;
    for (const auto& [rect, pitch] : heads)
        if (std::abs(rect.center().x() - nearest.first.center().x()) <= 2 * nearest.first.width()) pitches.push_back(pitch);
    std::sort(pitches.begin(), pitches.end());
    // Sorting and dropping duplicates makes the chord rise and plays a pitch written on both
    // staffs once.
    pitches.erase(std::unique(pitches.begin(), pitches.end()), pitches.end());
    sound.play(music::brokenThenTogether(pitches));
    return true;
}

bool playField(Sound& sound, const meaning::WindowMeaning& m, ui::PageWindow& window, ui::EditField* field, bool right)
{
    const meaning::AnswerPlace* place = placeOf(m, field->objectName());
    if (!place) return false;
    // For a chord-keys question Ctrl+H plays the pitches named in the field's text, read in the
    // current language, and Ctrl+Shift+H the chord on the question's key; an unreadable key gives
    // false.
    if (const auto* chord = std::get_if<answers::ChordKeys>(&place->question)) {
        if (!right) {
            sound.play(music::brokenThenTogether(music::namedPitches(field->text().toStdString(), language::current())));
            return true;
        }
        const auto root = music::keyNumber(chord->first);
        if (!root) return false;
        sound.play(music::brokenThenTogether(music::chordPitches(*root, chord->kind)));
        return true;
    }
    // Other questions have no right answer to play, so Ctrl+Shift+H falls through to the page's
    // example.
    if (right) return false;
    if (std::holds_alternative<answers::Beats>(place->question)) {
        // The length of the note the field asks about, the beat clicked.
        const std::string name = field->objectName().toStdString();
        // The glyph whose field is this field's name gives the beat; with none, false lets the
        // example play.
        for (const meaning::Glyph& g : m.glyphs)
            if (g.field == name) {
                sound.playRhythm(music::rhythm({g.beat}, rhythmPitch));
                return true;
            }
        return false;
    }
    if (std::holds_alternative<answers::ChordNotes>(place->question) ||
        std::holds_alternative<answers::ChordNames>(place->question))
        return playWrittenChord(sound, m, window, field);
    return false;
}

bool playTicks(Sound& sound, const meaning::WindowMeaning& m, ui::PageWindow& window, ui::TickBox* box, bool right)
{
    const meaning::AnswerPlace* place = placeOf(m, box->objectName());
    const auto* scale = place ? std::get_if<answers::ScaleTicks>(&place->question) : nullptr;
    if (!scale) return false;
    // The right answer is the scale on the question's key, note by note.
    if (right) {
        const auto root = music::keyNumber(scale->first);
        if (!root) return false;
        sound.play(music::oneByOne(music::scalePitches(*root)));
        return true;
    }
    // The row's ticked keys, left to right.
    std::vector<int> pitches;
    // Order follows the place's element list; each ticked box adds the pitch of every key, on any
    // keyboard, that names it as its tick. With nothing ticked this still returns true, so Ctrl+H
    // does not fall through to the example.
    for (const std::string& name : place->elements) {
        const auto* tick = window.findChild<ui::TickBox*>(QString::fromStdString(name));
        if (!tick || !tick->isChecked()) continue;
        for (const meaning::Keyboard& k : m.keyboards)
            for (const meaning::Key& key : k.keys)
                if (key.tick == name) pitches.push_back(key.pitch);
    }
    sound.play(music::oneByOne(pitches));
    return true;
}

}  // namespace

bool playFocused(Sound& sound, const meaning::WindowMeaning& m, ui::PageWindow& window, QWidget* focus, bool right)
{
    // With focus elsewhere or none nothing plays; otherwise a field, then a tick box, then the
    // shown page's example is tried, each passing on when it returns false.
    if (!focus || focus->window() != &window) return false;
    if (auto* field = qobject_cast<ui::EditField*>(focus); field && playField(sound, m, window, field, right)) return true;
    if (auto* box = qobject_cast<ui::TickBox*>(focus); box && playTicks(sound, m, window, box, right)) return true;
    return playShownExample(sound, m, window, right);
}

// ---------------------------------------------------------------- presses

bool playOnPress(Sound& sound, const Spots& spots, QPoint at, Qt::KeyboardModifiers modifiers)
{
    // Examples come first: one marked withShift plays only while Shift is held, the others with or
    // without it; the first example listed whose area holds the point wins.
    for (const ExampleSpot& e : spots.examples)
        if (!e.withShift || (modifiers & Qt::ShiftModifier))
            for (const QRect& r : e.pressed)
                if (r.contains(at)) {
                    playExample(sound, *e.example);
                    return true;
                }
    // Where notes are lengths, not pitches (no head on the canvas has a
    // pitch), a note or rest plays its length.
    if (std::any_of(spots.hotspots.begin(), spots.hotspots.end(),
                    [](const Hotspot& h) { return h.what == Hotspot::What::Head; }))
        return false;
    // The area is widened by 2 px on each side, so a press just beside a thin stem or small rest
    // still counts.
    for (const GlyphSpot& g : spots.glyphs)
        if (g.area.adjusted(-2, -2, 2, 2).contains(at)) {
            sound.playRhythm(music::rhythm({g.beat}, rhythmPitch));
            return true;
        }
    return false;
}

}  // namespace sound

// Corvalle Lyrabel — Ctrl+H and Ctrl+Shift+H in the worksheets.
//
// Sections: reading the sheet · chord sheets · scale sheets
#include "sound/hear.h"

#include "diagrams/keyboard.h"
#include "diagrams/pitchrules.h"
#include "sound/hotspots.h"
#include "sound/sound.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QRegularExpression>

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
    const diagrams::KeyboardSpec spec = diagrams::scaleWorkpageRow(row);
    const diagrams::Keyboard keyboard(spec);
    if (!right) {
        // The ticked keys of the row, left to right.
        std::vector<int> pitches;
        const QString prefix = QStringLiteral("sheet%1row%2key").arg(m.captured(1)).arg(row);
        const int first = *music::keyNumber(spec.firstKey);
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

}  // namespace

bool playFocused(Sound& sound, ui::PageWindow& window, QWidget* focus, bool right)
{
    if (!focus || focus->window() != &window) return false;
    if (auto* field = qobject_cast<ui::EditField*>(focus)) return playChordField(sound, window, field, right);
    if (auto* box = qobject_cast<ui::TickBox*>(focus)) return playScaleRow(sound, window, box, right);
    return false;
}

}  // namespace sound

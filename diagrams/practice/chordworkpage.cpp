// Corvalle Lyrabel — new chords for the Chord Workpage.
#include "diagrams/practice/chordworkpage.h"
#include "diagrams/practice/random.h"
#include "diagrams/practice/tries.h"

#include <algorithm>
#include <optional>
#include <string>

namespace practice {
namespace {

using music::Clef;

// A key as the staff writes it: its letter, raised by a sharp on a black key.
StaffNote written(Clef clef, int key, Random& random)
{
    const std::string name = music::sharpName(key);
    std::vector<int> places;
    for (int p = 0; p <= 8; ++p)
        if (music::staffLetter(clef, p) == name[0]) places.push_back(p);
    return {clef, random.pick(places), name.size() == 2};
}

bool spaced(const std::vector<StaffNote>& notes)
{
    for (std::size_t i = 0; i < notes.size(); ++i)
        for (std::size_t j = i + 1; j < notes.size(); ++j)
            if (notes[i].clef == notes[j].clef && std::abs(notes[i].position - notes[j].position) < headsApart)
                return false;
    return true;
}

std::string nameOf(const StaffNote& n) { return std::string(1, music::staffLetter(n.clef, n.position)) + (n.sharp ? "#" : ""); }

std::optional<WrittenChord> drawChord(Random& random)
{
    WrittenChord chord;
    chord.root = random.below(12);
    chord.kind = music::allChordKinds[random.below(5)];
    std::vector<int> keys = music::buildChord(chord.root, chord.kind);
    // A triad doubles one of its keys or leaves the bass staff one head.
    if (keys.size() == 3 && random.below(2) == 0) keys.push_back(keys[static_cast<std::size_t>(random.below(3))]);
    random.shuffle(keys);

    std::vector<StaffNote> treble, bass;
    for (std::size_t i = 0; i < keys.size(); ++i)
        (i < 2 ? treble : bass).push_back(written(i < 2 ? Clef::Treble : Clef::Bass, keys[i], random));
    const auto higherFirst = [](const StaffNote& a, const StaffNote& b) { return a.position > b.position; };
    std::sort(treble.begin(), treble.end(), higherFirst);
    std::sort(bass.begin(), bass.end(), higherFirst);
    chord.notes = treble;
    chord.notes.insert(chord.notes.end(), bass.begin(), bass.end());
    if (!spaced(chord.notes)) return std::nullopt;

    // The learner names it by the Chords page's method; it must come out as meant.
    std::vector<std::string> names;
    for (const StaffNote& n : chord.notes) names.push_back(nameOf(n));
    const music::ChordFinding found = music::findChord(names);
    if (found.root != chord.root || found.kind != chord.kind) return std::nullopt;
    return chord;
}

// The worked example in the first column is E minor; the new chords ask others.
constexpr int exampleRoot = 4;
constexpr music::ChordKind exampleKind = music::ChordKind::Minor;

}  // namespace

std::vector<WrittenChord> chordWorkpageChords(std::uint64_t seed)
{
    Random random(seed);
    std::vector<WrittenChord> chords;
    while (static_cast<int>(chords.size()) < chordWorkpageNewChords)
        chords.push_back(firstThatFits(1000, "chord for the Chord Workpage", [&]() -> std::optional<WrittenChord> {
            auto chord = drawChord(random);
            if (!chord) return std::nullopt;
            if (chord->root == exampleRoot && chord->kind == exampleKind) return std::nullopt;
            for (const WrittenChord& c : chords)
                if (c.root == chord->root && c.kind == chord->kind) return std::nullopt;
            return chord;
        }));
    return chords;
}

}  // namespace practice

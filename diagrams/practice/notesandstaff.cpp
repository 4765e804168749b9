// Corvalle Lyrabel — new four-voice chords for the Notes and Staff worksheet.
#include "diagrams/practice/notesandstaff.h"
#include "diagrams/practice/random.h"
#include "diagrams/practice/tries.h"

#include <stdexcept>
#include <string>

namespace practice {

PairRange pairRange(music::Clef clef, PairStem stem)
{
    // An up stem rises 47 px from the lower head: from high on the treble staff it
    // would reach the field above the lower pictures, from high on the bass staff
    // the treble staff. A down stem hangs from the upper head: low on the bass
    // staff it would leave the picture.
    if (clef == music::Clef::Treble) return stem == PairStem::Down ? PairRange{} : PairRange{0, 5};
    switch (stem) {
    case PairStem::Up: return {0, 4};
    case PairStem::Down: return {4, 6};
    case PairStem::Through: return {0, 6};
    }
    throw std::logic_error("pair stem");
}

std::string voiceName(const FourVoices& chord, Voice voice)
{
    const bool treble = voice == Voice::Soprano || voice == Voice::Alto;
    const int position = voice == Voice::Soprano ? chord.soprano
                       : voice == Voice::Alto    ? chord.alto
                       : voice == Voice::Tenor   ? chord.tenor
                                                 : chord.bass;
    std::string name(1, music::staffLetter(treble ? music::Clef::Treble : music::Clef::Bass, position));
    if (chord.sharp == voice) name += '#';
    return name;
}

namespace {

constexpr Voice voices[] = {Voice::Soprano, Voice::Alto, Voice::Tenor, Voice::Bass};

bool makesAChord(const FourVoices& c)
{
    std::vector<std::string> names;
    for (Voice v : voices) names.push_back(voiceName(c, v));
    return music::findChord(names).kind.has_value();
}

FourVoices drawChord(Random& random, const ChordStems& stems, bool sharpWanted)
{
    const PairRange treble = pairRange(music::Clef::Treble, stems.treble);
    const PairRange bass = pairRange(music::Clef::Bass, stems.bass);
    return firstThatFits(1000, "four-voice chord", [&]() -> std::optional<FourVoices> {
        FourVoices c;
        c.alto = random.between(treble.lowest, treble.highest);
        c.soprano = c.alto + pairDistance;
        c.bass = random.between(bass.lowest, bass.highest);
        c.tenor = c.bass + pairDistance;
        if (sharpWanted) {
            // On the lower head of a pair, as the book's alto: its sign stands level
            // with that head, below the upper one.
            c.sharp = random.below(2) == 0 ? Voice::Alto : Voice::Bass;
            const char letter = voiceName(c, *c.sharp)[0];
            if (letter == 'E' || letter == 'B') return std::nullopt;  // no E# or B# on these sheets
        }
        if (!makesAChord(c)) return std::nullopt;
        return c;
    });
}

}  // namespace

NotesAndStaffSheet notesAndStaffSheet(std::uint64_t seed)
{
    Random random(seed);
    NotesAndStaffSheet sheet;
    // Excerpt A carries one sharp, as the book's does, on a chord of its choosing.
    const int sharpChord = random.below(static_cast<int>(excerptAStems.size()));
    for (std::size_t i = 0; i < excerptAStems.size(); ++i)
        sheet.excerptA.push_back(drawChord(random, excerptAStems[i], static_cast<int>(i) == sharpChord));
    for (const ChordStems& stems : excerptBStems) sheet.excerptB.push_back(drawChord(random, stems, false));
    return sheet;
}

}  // namespace practice

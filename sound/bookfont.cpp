// Corvalle Lyrabel — the SoundFont as the book uses it.
//
//   keepPresets          the preset data ("pdta") rewritten with some presets
//   newBookFontLoader    FluidSynth reading a file through that rewriting
//
// A SoundFont 2 file is RIFF "sfbk": LIST INFO, LIST sdta (the samples),
// LIST pdta. The preset data is nine tables, each ending in a terminal record:
// presets point into preset zones ("bags"), zones into generators and
// modulators, generator 41 into instruments, instruments into their zones,
// generator 53 into sample headers.
#include "sound/bookfont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

namespace sound {

namespace {

constexpr int instrumentGenerator = 41;

std::uint16_t word(std::string_view s, std::size_t at)
{
    return std::uint16_t(std::uint8_t(s[at]) | std::uint8_t(s[at + 1]) << 8);
}
std::uint32_t dword(std::string_view s, std::size_t at)
{
    return std::uint32_t(word(s, at)) | std::uint32_t(word(s, at + 2)) << 16;
}
void putWord(std::string& s, std::size_t at, unsigned v)
{
    s[at] = char(v & 0xff);
    s[at + 1] = char(v >> 8 & 0xff);
}
void putDword(std::string& s, std::size_t at, std::uint32_t v)
{
    putWord(s, at, v & 0xffff);
    putWord(s, at + 2, v >> 16);
}

// One table of fixed-size records; the last is the terminal one.
struct Table {
    std::string_view data;
    std::size_t size = 0;  // bytes per record
    std::size_t count() const { return data.size() / size; }
    std::string_view record(std::size_t i) const { return data.substr(i * size, size); }
    unsigned wordAt(std::size_t i, std::size_t offset) const { return word(data, i * size + offset); }
};

// The tables, in the order the format requires, and their record sizes.
constexpr std::array<std::pair<const char*, std::size_t>, 9> tableKinds{{
    {"phdr", 38}, {"pbag", 4}, {"pmod", 10}, {"pgen", 4},
    {"inst", 22}, {"ibag", 4}, {"imod", 10}, {"igen", 4}, {"shdr", 46},
}};
enum { Phdr, Pbag, Pmod, Pgen, Inst, Ibag, Imod, Igen, Shdr };

bool readTables(std::string_view pdta, std::array<Table, 9>& tables)
{
    std::size_t at = 0;
    for (std::size_t k = 0; k < tables.size(); ++k) {
        if (pdta.size() - at < 8 || pdta.substr(at, 4) != tableKinds[k].first) return false;
        const std::size_t bytes = dword(pdta, at + 4);
        if (bytes > pdta.size() - at - 8 || bytes % tableKinds[k].second != 0 || bytes == 0) return false;
        tables[k] = {pdta.substr(at + 8, bytes), tableKinds[k].second};
        at += 8 + bytes;
    }
    return true;
}

// Zones `bagsFrom` to `bagsTo` of `bags`, with their generators and
// modulators, appended to the new tables; generator `remapped` (if any)
// renumbered through `renumber`. False if an index points outside its table.
bool copyZones(const Table& bags, const Table& gens, const Table& mods, unsigned bagsFrom, unsigned bagsTo,
               std::string& newBags, std::string& newGens, std::string& newMods, int remapped,
               const std::map<unsigned, unsigned>& renumber)
{
    if (bagsFrom > bagsTo || bagsTo >= bags.count()) return false;
    for (unsigned b = bagsFrom; b < bagsTo; ++b) {
        const unsigned gensFrom = bags.wordAt(b, 0), gensTo = bags.wordAt(b + 1, 0);
        const unsigned modsFrom = bags.wordAt(b, 2), modsTo = bags.wordAt(b + 1, 2);
        if (gensFrom > gensTo || gensTo >= gens.count() || modsFrom > modsTo || modsTo >= mods.count()) return false;
        std::string bag(4, '\0');
        putWord(bag, 0, unsigned(newGens.size() / 4));
        putWord(bag, 2, unsigned(newMods.size() / 10));
        newBags += bag;
        for (unsigned g = gensFrom; g < gensTo; ++g) {
            std::string gen(gens.record(g));
            if (int(word(gen, 0)) == remapped) {
                const auto to = renumber.find(word(gen, 2));
                if (to == renumber.end()) return false;
                putWord(gen, 2, to->second);
            }
            newGens += gen;
        }
        for (unsigned m = modsFrom; m < modsTo; ++m) newMods += mods.record(m);
    }
    return true;
}

std::string chunk(const char* id, const std::string& body)
{
    std::string out(id, 4);
    out += std::string(4, '\0');
    putDword(out, 4, std::uint32_t(body.size()));
    return out + body;
}

}  // namespace

const std::vector<PresetNumber>& bookPresets()
{
    // The piano every key and note plays; the drum kit's wood block the beat's click.
    static const std::vector<PresetNumber> presets{{0, 0}, {128, 0}};
    return presets;
}

std::string keepPresets(std::string_view pdta, const std::vector<PresetNumber>& keep)
{
    std::array<Table, 9> t;
    if (!readTables(pdta, t)) return {};
    const Table &phdr = t[Phdr], &inst = t[Inst];
    if (phdr.count() < 2 || inst.count() < 2 || t[Shdr].count() < 2) return {};

    // The presets kept, and every instrument they use, renumbered in order.
    std::vector<std::size_t> presets;
    for (std::size_t p = 0; p + 1 < phdr.count(); ++p)
        for (const PresetNumber& k : keep)
            if (int(phdr.wordAt(p, 20)) == k.program && int(phdr.wordAt(p, 22)) == k.bank) presets.push_back(p);
    for (const PresetNumber& k : keep)
        if (std::none_of(presets.begin(), presets.end(), [&](std::size_t p) {
                return int(phdr.wordAt(p, 20)) == k.program && int(phdr.wordAt(p, 22)) == k.bank;
            }))
            return {};
    std::map<unsigned, unsigned> instruments;
    for (std::size_t p : presets) {
        const unsigned bagsFrom = phdr.wordAt(p, 24), bagsTo = phdr.wordAt(p + 1, 24);
        if (bagsFrom > bagsTo || bagsTo >= t[Pbag].count()) return {};
        for (unsigned b = bagsFrom; b < bagsTo; ++b) {
            const unsigned gensTo = std::min<std::size_t>(t[Pbag].wordAt(b + 1, 0), t[Pgen].count());
            for (unsigned g = t[Pbag].wordAt(b, 0); g < gensTo; ++g)
                if (t[Pgen].wordAt(g, 0) == instrumentGenerator) {
                    if (t[Pgen].wordAt(g, 2) + 1 >= inst.count()) return {};
                    instruments[t[Pgen].wordAt(g, 2)] = 0;
                }
        }
    }
    unsigned next = 0;
    for (auto& [old, renumbered] : instruments) renumbered = next++;

    // Each table rebuilt: records kept, indices renumbered, terminal records as they were.
    std::string phdrs, pbags, pmods, pgens, insts, ibags, imods, igens;
    for (std::size_t p : presets) {
        std::string header(phdr.record(p));
        putWord(header, 24, unsigned(pbags.size() / 4));
        phdrs += header;
        if (!copyZones(t[Pbag], t[Pgen], t[Pmod], phdr.wordAt(p, 24), phdr.wordAt(p + 1, 24), pbags, pgens, pmods,
                       instrumentGenerator, instruments))
            return {};
    }
    for (const auto& [i, renumbered] : instruments) {
        std::string header(inst.record(i));
        putWord(header, 20, unsigned(ibags.size() / 4));
        insts += header;
        if (!copyZones(t[Ibag], t[Igen], t[Imod], inst.wordAt(i, 20), inst.wordAt(i + 1, 20), ibags, igens, imods, -1,
                       {}))
            return {};
    }
    const auto terminal = [&](int k) { return std::string(t[k].record(t[k].count() - 1)); };
    std::string endPresets = terminal(Phdr), endInstruments = terminal(Inst);
    putWord(endPresets, 24, unsigned(pbags.size() / 4));
    putWord(endInstruments, 20, unsigned(ibags.size() / 4));
    std::string endPbag(4, '\0'), endIbag(4, '\0');
    putWord(endPbag, 0, unsigned(pgens.size() / 4));
    putWord(endPbag, 2, unsigned(pmods.size() / 10));
    putWord(endIbag, 0, unsigned(igens.size() / 4));
    putWord(endIbag, 2, unsigned(imods.size() / 10));
    return chunk("phdr", phdrs + endPresets) + chunk("pbag", pbags + endPbag) + chunk("pmod", pmods + terminal(Pmod)) +
           chunk("pgen", pgens + terminal(Pgen)) + chunk("inst", insts + endInstruments) +
           chunk("ibag", ibags + endIbag) + chunk("imod", imods + terminal(Imod)) +
           chunk("igen", igens + terminal(Igen)) + chunk("shdr", std::string(t[Shdr].data));
}

// ------------------------------------------------------------ the loader

namespace {

// A SoundFont file as FluidSynth reads it: its first `pdtaAt` bytes from the
// file (the RIFF size changed), then the trimmed preset data from memory.
struct BookFontFile {
    std::FILE* file = nullptr;
    long long pdtaAt = 0;  // where the file's LIST pdta begins; its size if read whole
    std::string head;      // the file's first 12 bytes as read
    std::string pdta;      // LIST pdta, trimmed
    long long size = 0;
    long long position = 0;
};

// Finds the preset data and trims it; false leaves the file to be read whole.
bool trim(BookFontFile& f)
{
    char header[12];
    if (std::fseek(f.file, 0, SEEK_SET) != 0 || std::fread(header, 1, 12, f.file) != 12) return false;
    const std::string_view h(header, 12);
    if (h.substr(0, 4) != "RIFF" || h.substr(8, 4) != "sfbk") return false;
    const long long riffEnd = 8 + static_cast<long long>(dword(h, 4));
    // The lists in turn; the preset data must be the last.
    long long at = 12;
    while (at + 12 <= riffEnd) {
        char list[12];
        if (std::fseek(f.file, long(at), SEEK_SET) != 0 || std::fread(list, 1, 12, f.file) != 12) return false;
        const std::string_view l(list, 12);
        const long long bytes = dword(l, 4);
        if (l.substr(0, 4) != "LIST" || bytes < 4 || at + 8 + bytes > riffEnd) return false;
        if (l.substr(8, 4) == "pdta") {
            if (at + 8 + bytes + 1 < riffEnd) return false;  // something after it
            std::string body(std::size_t(bytes - 4), '\0');
            if (std::fread(body.data(), 1, body.size(), f.file) != body.size()) return false;
            const std::string kept = keepPresets(body, bookPresets());
            if (kept.empty()) return false;
            f.pdtaAt = at;
            f.pdta = chunk("LIST", "pdta" + kept);
            f.size = at + static_cast<long long>(f.pdta.size());
            f.head.assign(header, 12);
            putDword(f.head, 4, std::uint32_t(f.size - 8));
            return true;
        }
        at += 8 + bytes + (bytes & 1);
    }
    return false;
}

void* openBookFont(const char* filename)
{
    std::FILE* file = std::fopen(filename, "rb");
    if (!file) return nullptr;
    auto* f = new BookFontFile;
    f->file = file;
    if (!trim(*f)) {
        std::fseek(file, 0, SEEK_END);
        f->size = f->pdtaAt = std::ftell(file);
        f->head.clear();
        f->pdta.clear();
    }
    return f;
}

int readBookFont(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* f = static_cast<BookFontFile*>(handle);
    if (count < 0 || f->position + count > f->size) return FLUID_FAILED;
    auto* out = static_cast<char*>(buffer);
    long long at = f->position, left = count;
    // From the file, with the first 12 bytes as changed.
    if (at < f->pdtaAt && left > 0) {
        const long long n = std::min(left, f->pdtaAt - at);
        if (std::fseek(f->file, long(at), SEEK_SET) != 0 || std::fread(out, 1, std::size_t(n), f->file) != std::size_t(n))
            return FLUID_FAILED;
        for (long long i = at; i < std::min<long long>(at + n, static_cast<long long>(f->head.size())); ++i)
            out[i - at] = f->head[std::size_t(i)];
        out += n, at += n, left -= n;
    }
    // The trimmed preset data.
    if (left > 0) std::memcpy(out, f->pdta.data() + (at - f->pdtaAt), std::size_t(left));
    f->position += count;
    return FLUID_OK;
}

int seekBookFont(void* handle, fluid_long_long_t offset, int origin)
{
    auto* f = static_cast<BookFontFile*>(handle);
    const long long base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? f->position : f->size;
    if (base + offset < 0 || base + offset > f->size) return FLUID_FAILED;
    f->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellBookFont(void* handle) { return static_cast<BookFontFile*>(handle)->position; }

int closeBookFont(void* handle)
{
    auto* f = static_cast<BookFontFile*>(handle);
    std::fclose(f->file);
    delete f;
    return FLUID_OK;
}

}  // namespace

fluid_sfloader_t* newBookFontLoader(fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader) fluid_sfloader_set_callbacks(loader, openBookFont, readBookFont, seekBookFont, tellBookFont, closeBookFont);
    return loader;
}

}  // namespace sound

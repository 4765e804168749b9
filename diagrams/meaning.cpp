// Corvalle Lyrabel — what a window means musically.
#include "diagrams/meaning.h"

#include <algorithm>
#include <iterator>

namespace meaning {

namespace {

// Moves every element of `more` onto the end of `into`, keeping their order; `more` is left
// holding moved-from elements.
template <typename T>
void append(std::vector<T>& into, std::vector<T>&& more)
{
    into.insert(into.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Works for any item type with an `on` Surface, and drops each item whose page differs from
// `page`.
template <typename T>
void keepOn(std::vector<T>& items, int page)
{
    std::erase_if(items, [page](const T& t) { return t.on.page != page; });
}

}  // namespace

WindowMeaning& WindowMeaning::operator+=(WindowMeaning more)
{
    // Heads in `more` index `more.staffs`, which will land after the staffs already here. So each
    // real staff index is raised by the current count, e.g. with 3 staffs here, more's staff 0
    // becomes 3. The count must be taken before the staffs are appended, and -1 (no staff) stays
    // -1.
    const int shift = static_cast<int>(staffs.size());
    for (Head& h : more.heads)
        if (h.staff >= 0)
            h.staff += shift;
    append(keyboards, std::move(more.keyboards));
    append(staffs, std::move(more.staffs));
    append(heads, std::move(more.heads));
    append(glyphs, std::move(more.glyphs));
    append(examples, std::move(more.examples));
    append(places, std::move(more.places));
    return *this;
}

WindowMeaning WindowMeaning::onPage(int page) const
{
    // Page -1 means every page, so the whole account is returned unfiltered.
    if (page < 0)
        return *this;
    WindowMeaning out = *this;
    // Heads keep pointing at their staffs: staffs are renumbered as they are kept.
    std::vector<int> renumbered(staffs.size(), -1);
    out.staffs.clear();
    for (std::size_t i = 0; i < staffs.size(); ++i)
        if (staffs[i].on.page == page) {
            renumbered[i] = static_cast<int>(out.staffs.size());
            out.staffs.push_back(staffs[i]);
        }
    keepOn(out.keyboards, page);
    keepOn(out.heads, page);
    for (Head& h : out.heads)
        h.staff = h.staff >= 0 && h.staff < static_cast<int>(renumbered.size()) ? renumbered[std::size_t(h.staff)] : -1;
    keepOn(out.glyphs, page);
    keepOn(out.examples, page);
    // Answer places carry 1-based sheets, so page p matches sheet p + 1.
    std::erase_if(out.places, [page](const AnswerPlace& p) { return p.sheet != page + 1; });
    return out;
}

WindowMeaning WindowMeaning::placedOn(int page) const
{
    WindowMeaning out = *this;
    // Nothing is filtered here: every item is moved onto `page`, whatever page it had.
    for (Keyboard& k : out.keyboards) k.on.page = page;
    for (Staff& s : out.staffs) s.on.page = page;
    for (Head& h : out.heads) h.on.page = page;
    for (Glyph& g : out.glyphs) g.on.page = page;
    for (Example& e : out.examples) e.on.page = page;
    for (AnswerPlace& p : out.places) p.sheet = page + 1;
    return out;
}

void WindowMeaning::replacePage(int page, const WindowMeaning& from)
{
    WindowMeaning others = *this;
    // Mirror of onPage: this time the staffs kept are those off `page`, with the same old-to-new
    // index map.
    std::vector<int> renumbered(staffs.size(), -1);
    others.staffs.clear();
    for (std::size_t i = 0; i < staffs.size(); ++i)
        if (staffs[i].on.page != page) {
            renumbered[i] = static_cast<int>(others.staffs.size());
            others.staffs.push_back(staffs[i]);
        }
    // The lambda is true for items on `page`, so each erase_if below removes exactly the items
    // being replaced.
    const auto notOnPage = [page](const auto& t) { return t.on.page == page; };
    std::erase_if(others.keyboards, notOnPage);
    std::erase_if(others.heads, notOnPage);
    for (Head& h : others.heads)
        h.staff = h.staff >= 0 && h.staff < static_cast<int>(renumbered.size()) ? renumbered[std::size_t(h.staff)] : -1;
    std::erase_if(others.glyphs, notOnPage);
    std::erase_if(others.examples, notOnPage);
    std::erase_if(others.places, [page](const AnswerPlace& p) { return p.sheet == page + 1; });
    // Only `from`'s items on `page` are merged, and += shifts their head indexes past the staffs
    // kept.
    others += from.onPage(page);
    // Answer places stay in sheet order, as the checker walks them.
    std::stable_sort(others.places.begin(), others.places.end(),
                     [](const AnswerPlace& a, const AnswerPlace& b) { return a.sheet < b.sheet; });
    *this = std::move(others);
}

AnswerPlaces WindowMeaning::placesOf(int sheet) const
{
    AnswerPlaces out;
    for (const AnswerPlace& p : places)
        if (p.sheet == sheet)
            out.push_back(p);
    return out;
}

int addStaff(WindowMeaning& m, Surface on, ui::Rect area, music::Clef clef)
{
    m.staffs.push_back({std::move(on), area, clef});
    // The returned index is what addHead expects as its `staff`.
    return static_cast<int>(m.staffs.size()) - 1;
}

void addHead(WindowMeaning& m, int staff, ui::Rect rect, int position, bool sharp)
{
    // at() throws std::out_of_range for an unknown staff. The head copies the staff's surface, and
    // its pitch is fixed now from the current clef.
    const Staff& s = m.staffs.at(static_cast<std::size_t>(staff));
    m.heads.push_back({s.on, rect, staff, position, sharp, music::staffPitch(s.clef, position, sharp)});
}

Keyboard keyboard(Surface on, int firstKey, const std::vector<ui::Rect>& rects, const std::vector<std::string>& ticks)
{
    Keyboard k{std::move(on), {}};
    for (std::size_t i = 0; i < rects.size(); ++i)
        k.keys.push_back({rects[i], music::keyPitch(firstKey, static_cast<int>(i)), static_cast<int>(i),
                          i < ticks.size() ? ticks[i] : std::string()});
    return k;
}

ui::Rect boxAround(const ui::Elements& elements)
{
    if (elements.empty())
        return {};
    // Seeding from the first box rather than zeros keeps the origin out of the result. E.g. boxes
    // (10,20,5,5) and (30,10,4,4) give {10,10,24,15}.
    int left = elements.front().box.x, top = elements.front().box.y;
    int right = left + elements.front().box.w, bottom = top + elements.front().box.h;
    for (const ui::Element& e : elements) {
        left = std::min(left, e.box.x);
        top = std::min(top, e.box.y);
        right = std::max(right, e.box.x + e.box.w);
        bottom = std::max(bottom, e.box.y + e.box.h);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace meaning

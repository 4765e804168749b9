// Corvalle Lyrabel — the worksheet frame as element generators.
#include "ui/model/workpageframe.h"

namespace ui {

namespace {

// Shared by the sheet notebook and every answer key, so all their tab strips use the same font.
constexpr Font tabsFont = msSans(11);

// The two-page key: "Cover" with its red label, then "Answers".
Element answerKey(int x, int y, int w, int h, Element coverLabel, Elements answers)
{
    // Pages always come in this order, "Cover" first, so the cover label is on the page that shows
    // first and the answers sit behind the second tab.
    return notebook(x, y, w, h, {
                        page("Cover", {std::move(coverLabel)}),
                        page("Answers", std::move(answers)),
                    })
        .tabsIn(tabsFont)
        .named("AnswerKey")
        .says("Answer key");
}

// Every spoken name on a sheet says its sheet ("Answers, sheet 2"), where it does not already.
void sayTheSheet(Elements& elements, const std::string& sheet)
{
    for (Element& e : elements) {
        // Elements with no spoken name are left unnamed. The find check stops a name from gaining
        // the sheet twice: on sheet 2, "Answers" becomes "Answers, sheet 2". says() copies the
        // speech before changing it, so other copies of the element keep their old name.
        if (!e.spoken().empty() && e.spoken().find(sheet) == std::string::npos)
            e.says(e.spoken() + ", " + sheet);
        // Recursing reaches panel contents and notebook pages at any depth.
        sayTheSheet(e.children, sheet);
    }
}

}  // namespace

Element sheetNotebook(int w, int h, std::vector<Elements> sheets)
{
    Elements pages;
    // Sheet numbers start at 1, so index 0 gives "sheet 1". Naming has to finish before the next
    // loop moves each sheet away.
    for (std::size_t i = 0; i < sheets.size(); ++i)
        sayTheSheet(sheets[i], "sheet " + std::to_string(i + 1));
    for (std::size_t i = 0; i < sheets.size(); ++i)
        pages.push_back(page(std::to_string(i + 1), std::move(sheets[i])).says("Sheet " + std::to_string(i + 1)));
    return notebook(0, 0, w, h, std::move(pages)).tabsIn(tabsFont).aligned(Align::Client).named("Sheets").says("Sheets");
}

Element printButton(int x, int y, int w, int h, bool regular)
{
    // Bold unless the caller asks for `regular`.
    const Font caption = regular ? tnr(16).in(blue) : tnr(16).bolded().in(blue);
    return button(x, y, w, h, "Print").named("BitBtn1").font(caption).onClick(printAction);
}

Element largeAnswerKey(int x, int y, Elements answers)
{
    return answerKey(x, y, 289, 294, label(23, 80, "Answers").font(tnr(64).bolded().in(red)), std::move(answers));
}

Element answerList(int x, int y, int w, int h, std::vector<std::string> lines)
{
    return textBox(x, y, w, h, std::move(lines)).readonly().font(tnr(21).bolded().in(black)).says("Answers");
}

Element smallAnswerKey(int x, int y, int w, int h, std::vector<std::string> lines)
{
    // The text box is declared smaller than the key: 192×69 for a 200×97 key. Being
    // client-aligned, it is then stretched to fill whatever area the page leaves.
    return answerKey(x, y, w, h, label(64, 24, "Answers").font(tnr(19).in(red)),
                     {textBox(0, 0, w - 8, h - 28, std::move(lines))
                          .aligned(Align::Client).readonly().bordered(Border::Flat)
                          .font(arial(15).bolded().in(windowText)).says("Answers")});
}

Element stripAnswerKey(std::vector<std::string> lines)
{
    Element key = answerKey(1, 370, 625, 66, label(244, 3, "Answers").font(tnr(24).in(red)),
                            {textBox(0, 0, 617, 37, std::move(lines))
                                 .aligned(Align::Client).readonly()
                                 .font(arial(13).in(blue)).says("Answers")});
    // The notebook's own font and a 25-pixel tab strip apply only to this key. Its tabs keep
    // tabsFont.
    return key.font(arial(11)).tabHeight(25);
}

}  // namespace ui

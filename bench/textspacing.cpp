// Corvalle Lyrabel — bench-textspacing: how evenly letters are spaced when a
// label is painted at a device pixel ratio other than 1, for several ways of
// hinting. Prints one row per way and scale: over the words whose letters
// stand apart, the mean and worst spread of the gaps between letters against
// the ideal gaps (0 = perfectly even; 2 device pixels or more reads as
// "Me asure").
//
// Usage: bench-textspacing   (offscreen; no arguments)
#include "benchsetup.h"
#include "inkruns.h"
#include "ui/paint/fonts.h"
#include "ui/paint/labeltext.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Sample { ui::Font font; const char* text; };

// Captions as the pages have them, in their fonts; measured word by word.
const Sample samples[] = {
    {ui::arial(21).bolded(), "Measure"},
    {ui::tnr(21).bolded(), "Free to copy and share with your friends."},
    {ui::tnr(21).bolded(), "Treble Clef"},
    {ui::tnr(21).bolded(), "Bass Clef"},
    {ui::tnr(29).bolded(), "Thank you for downloading Corvalle Lyrabel."},
    {ui::tnr(16).bolded(), "The line or space the note is on"},
    {ui::arial(16), "Find the chords below."},
    {ui::arial(13), "Whole Note"},
    {ui::tnr(16), "Sixteenth Rest"},
    {ui::msSans(11), "Measure"},
};

using Painting = std::function<void(QPainter&, const ui::Font&, const QString&)>;

QImage render(const Painting& paint, const ui::Font& f, const QString& text, qreal scale)
{
    const QSize design(ui::textWidth(f, text.toStdString()) + 8, ui::lineHeight(f));
    QImage img((QSizeF(design) * scale).toSize(), QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    paint(p, f, text);
    p.end();
    img.setDevicePixelRatio(1);
    return img;
}

// Spread (max - min) over a word's letter gaps of the gap's error: the gap
// between two letters' ink at this scale minus the same gap in the ideal
// picture (the letters' outlines at the design's places, drawn at 8x and
// reduced). 0 is perfectly even; -1 when the ink does not split into the
// same letters.
double spread(const std::vector<std::pair<int, int>>& ideal8, const std::vector<std::pair<int, int>>& scaled, qreal scale)
{
    if (ideal8.size() != scaled.size() || ideal8.size() < 2)
        return -1;
    double lo = 1e9, hi = -1e9;
    for (std::size_t i = 1; i < ideal8.size(); ++i) {
        const double gap = scaled[i].first - scaled[i - 1].second - 1;
        const double ideal = (ideal8[i].first - ideal8[i - 1].second - 1) * scale / 8;
        lo = std::min(lo, gap - ideal);
        hi = std::max(hi, gap - ideal);
    }
    return hi - lo;
}

void plainText(QPainter& p, const ui::Font& f, const QString& text, QFont::HintingPreference h)
{
    QFont q = ui::toQFont(f);
    q.setHintingPreference(h);
    p.setFont(q);
    p.drawText(0, QFontMetrics(ui::toQFont(f)).ascent(), text);
}

}  // namespace

int main(int argc, char* argv[])
{
    bench::prepareOffscreen();
    QApplication app(argc, argv);
    ui::installFonts();

    const std::pair<const char*, Painting> ways[] = {
        {"full hinting (96-dpi design)", [](QPainter& p, const ui::Font& f, const QString& t) { plainText(p, f, t, QFont::PreferFullHinting); }},
        {"vertical hinting", [](QPainter& p, const ui::Font& f, const QString& t) { plainText(p, f, t, QFont::PreferVerticalHinting); }},
        {"no hinting", [](QPainter& p, const ui::Font& f, const QString& t) { plainText(p, f, t, QFont::PreferNoHinting); }},
        {"label painting (ui::drawLabelText)", [](QPainter& p, const ui::Font& f, const QString& t) {
             ui::drawLabelText(p, QPoint(0, 0), f, t);
         }},
    };
    std::printf("%-36s %6s %12s %12s %8s\n", "way", "scale", "mean spread", "worst spread", "words");
    for (const auto& [name, paint] : ways) {
        for (qreal scale : {1.25, 1.5, 2.0, 3.0}) {
            double sum = 0, worst = 0;
            int words = 0;
            for (const Sample& s : samples) {
                // Word by word, so that the spaces do not hide the letters' gaps.
                for (const QString& word : QString::fromLatin1(s.text).split(u' ')) {
                    const auto ideal = testing::inkRuns(render(ways[3].second, s.font, word, 8));
                    const auto scaled = testing::inkRuns(render(paint, s.font, word, scale));
                    const double sp = spread(ideal, scaled, scale);
                    if (sp < 0)
                        continue;
                    sum += sp;
                    worst = std::max(worst, sp);
                    ++words;
                }
            }
            std::printf("%-36s %6.2f %12.2f %12.2f %8d\n", name, scale, words ? sum / words : 0.0, worst, words);
        }
    }
    return 0;
}

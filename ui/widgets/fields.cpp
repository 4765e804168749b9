// Corvalle Lyrabel — the input widgets.
#include "ui/widgets/fields.h"

#include "ui/paint/fonts.h"
#include "ui/paint/paintscale.h"

#include <QPainter>

namespace ui {

// ----------------------------------------------------------------- tick box

TickBox::TickBox(QWidget* parent, const std::string& caption, const Font& font, Colour background)
    : QAbstractButton(parent), font_(font), background_(background)
{
    // Checkable makes each click toggle the checked state through QAbstractButton, and paintEvent
    // draws the tick from isChecked().
    setCheckable(true);
    setText(QString::fromStdString(caption));
    setFont(toQFont(font));
    setFocusPolicy(Qt::StrongFocus);
}

void TickBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(background_));
    // Centres the box vertically: a 20-px-high box gives top = 7 / 2 = 3. Below 13 px of height,
    // top goes negative and the box is cut at the top edge.
    const int top = (height() - 13) / 2;
    const QPalette& pal = palette();
    // Sunken 13×13 box: shadow and dark edges top-left, light and face edges
    // bottom-right, so the box shows on a white key as well as on a black one.
    fillSnapped(p, QRect(0, top, 13, 13), pal.color(QPalette::Light));
    fillSnapped(p, QRect(1, top + 1, 11, 11), pal.color(QPalette::Button));
    fillSnapped(p, QRect(0, top, 12, 1), pal.color(QPalette::Mid));
    fillSnapped(p, QRect(0, top, 1, 12), pal.color(QPalette::Mid));
    fillSnapped(p, QRect(1, top + 1, 10, 1), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(1, top + 1, 1, 10), pal.color(QPalette::Shadow));
    // The 9×9 well inside the edges shows the button face while the mouse holds the box down, and
    // white otherwise.
    fillSnapped(p, QRect(2, top + 2, 9, 9), isDown() ? pal.color(QPalette::Button) : QColor(Qt::white));
    if (isChecked()) {
        // A 7-px tick, three pixels thick.
        for (int i = 0; i < 7; ++i) {
            // Columns x = 3…9 get top offsets 5, 6, 7, 8, 7, 6, 5. Each column is 3 px tall, so
            // the lowest one, at x = 6, ends at top + 10, the last row of the well.
            const int x = 3 + i;
            const int y = top + (i < 3 ? 5 + i : 9 - (i - 2));
            fillSnapped(p, QRect(x, y, 1, 3), QColor(Qt::black));
        }
    }
    if (!text().isEmpty()) {
        QFont captionFont = font();
        if (!paintsDesignPixels(p))  // even letter spacing when enlarged
            captionFont.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(captionFont);
        p.setPen(toQColor(font_.colour));
        // The caption starts at x = 17, which leaves 4 px after the 13-px box.
        const QRect captionBox(17, 0, width() - 17, height());
        p.drawText(captionBox, Qt::AlignLeft | Qt::AlignVCenter, text());
        if (hasFocus()) {
            // The focus frame hugs the drawn text with 1 px more on each side. It is then cut to
            // the widget shrunk by one pixel, so the pen's right and bottom lines stay visible.
            QRect r = p.boundingRect(captionBox, Qt::AlignLeft | Qt::AlignVCenter, text()).adjusted(-1, 0, 1, 0);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(r.intersected(rect().adjusted(0, 0, -1, -1)));
        }
    }
}

// -------------------------------------------------------------- push button

PushButton::PushButton(QWidget* parent, const Element& e, const Font& font)
    : QPushButton(QString::fromStdString(e.caption), parent), ok_(e.buttonKind == ButtonKind::Ok)
{
    setFont(toQFont(font));
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, toQColor(font.colour));
    setPalette(pal);
    // Without this the button could turn into a dialog's default button just by taking focus.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    // Only a button whose element kind is Ok gets the 18×18 glyph, and isOkButton() reports the
    // same flag.
    if (ok_) {
        setIcon(QIcon(QStringLiteral(":/assets/okglyph.png")));
        setIconSize(QSize(18, 18));
    }
}

}  // namespace ui

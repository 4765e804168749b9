// Corvalle Lyrabel — the element engine.
//
// One pass creates the real widgets in declaration order (so later window
// elements stack above earlier ones, and all of them above the container's
// drawn elements), resolves inherited colours and fonts, sizes labels to their
// text, registers aligned elements with their container and collects the
// keyboard order.
#include "ui/window/engine.h"

#include "ui/access/accessibility.h"
#include "ui/paint/fonts.h"
#include "ui/widgets/widgets.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextStream>

#include <algorithm>

namespace ui {

// Defined with the window: runs a named action of the widget's window.
void runWindowAction(QWidget* from, const std::string& action);
// Defined with the window: joins the focusable widgets of a page built late
// to the window's keyboard order, right after `after`.
void adoptFocusChain(QWidget* after, const std::vector<QWidget*>& chain);

namespace {

// Builds live widgets from element lists into Canvas containers, brings built widgets up to a
// changed list, scales element geometry and writes a text dump of what was built. buildElements()
// walks a list once: drawn elements go to the canvas's drawn list, and each window element becomes
// a widget tagged with its index among window elements, with panels and notebook pages recursing
// or deferring their content. Each window element's focusable widgets are gathered in a Focusable
// record whose `order` is its tab position or else its declaration index; the records are
// stable-sorted by `order` and their chains appended to the caller's focus chain.
// refreshElements() uses the index tags to run refresh() twice, once only checking that widgets
// match and once applying.
struct Focusable {
    int order;                    // tab position, or declaration index
    int declared;
    std::vector<QWidget*> chain;  // the element itself and what it contains
};

// An explicit colour wins; otherwise text boxes and edit fields take the window colour, panels the
// button face, and every other kind (a label, a check) the colour its container passes on.
Colour backgroundOf(const Element& e, Colour inherited)
{
    if (e.colour)
        return *e.colour;
    switch (e.kind) {
    case Kind::TextBox:
    case Kind::Edit: return windowColour;
    case Kind::Panel: return buttonFace;
    default: return inherited;
    }
}

void setGeometryOf(QWidget* w, const Rect& r)
{
    w->setGeometry(r.x, r.y, r.w, r.h);
}

// Set on each widget built from a window element; its value is that element's index among the
// window elements of its list, drawn elements not counted.
constexpr const char* elementIndexProperty = "lyrabelElement";

// The widget of `c` built from window element `index` of its list (drawn
// elements not counted); nullptr if none.
QWidget* widgetOfElement(Canvas* c, int index)
{
    // isValid() is checked because toInt() of a missing property gives 0, which would make an
    // untagged child look like window element 0.
    for (QObject* o : c->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->property(elementIndexProperty).toInt() == index &&
                                                    w->property(elementIndexProperty).isValid())
            return w;
    return nullptr;
}

// Drawn or unknown kinds never fit, so refresh() fails on them.
bool kindFits(QWidget* w, Kind k)
{
    switch (k) {
    case Kind::TextBox: return qobject_cast<TextBox*>(w);
    case Kind::Edit: return qobject_cast<EditField*>(w);
    case Kind::Check: return qobject_cast<TickBox*>(w);
    case Kind::Button: return qobject_cast<PushButton*>(w);
    case Kind::Panel: return qobject_cast<Canvas*>(w);
    case Kind::Notebook: return qobject_cast<Notebook*>(w);
    default: return false;
    }
}

// Whether the widgets of `c` match the window elements of `elements`; with
// `apply`, brings them up to the elements as well.
bool refresh(Canvas* c, const Elements& elements, Colour colour, const Font& font, bool apply)
{
    // In apply mode the drawn list is emptied first because every drawn element is added again
    // from the new list; the dry run changes nothing.
    if (apply)
        c->clearDrawn();
    // Counted exactly as buildElements() numbers its tags, so drawn elements in between do not
    // shift the index.
    int windowElements = 0;
    for (const Element& e : elements) {
        const Font f = e.ownFont.value_or(font);
        const Colour bg = backgroundOf(e, colour);
        if (isDrawn(e.kind)) {
            if (apply) {
                c->addDrawn(Canvas::Drawn{e, f, bg});
                if (e.align != Align::None)
                    c->addAligned(e.align, c->drawn().back().element.box, static_cast<int>(c->drawn().size()) - 1, nullptr);
            }
            continue;
        }
        QWidget* w = widgetOfElement(c, windowElements++);
        if (!w || !kindFits(w, e.kind))
            return false;
        if (e.kind == Kind::Panel && !refresh(static_cast<Canvas*>(w), e.children, bg, f, apply))
            return false;
        if (e.kind == Kind::Notebook) {
            auto* nb = static_cast<Notebook*>(w);
            // A page added or removed cannot be refreshed in place.
            if (nb->pageCount() != static_cast<int>(e.children.size()))
                return false;
            for (int p = 0; p < nb->pageCount(); ++p) {
                const Element& pg = e.children[static_cast<std::size_t>(p)];
                // Page colour and font fall back to the notebook's as in buildElements(), so a
                // refreshed page inherits the same way it was built.
                if (!refresh(nb->page(p), pg.children, pg.colour.value_or(bg), pg.ownFont.value_or(f), apply))
                    return false;
                if (apply)
                    namePage(nb->page(p), pg);
            }
        }
        if (!apply)
            continue;
        // Only read-only text boxes take new lines; an editable one keeps what the user typed.
        if (e.kind == Kind::TextBox && e.readOnly)
            static_cast<TextBox*>(w)->setLines(e.lines);
        // Names follow the elements too: a page's fields may now ask other things.
        if (!e.name.empty())
            w->setObjectName(QString::fromStdString(e.name));
        nameWidget(w, e);
        // Aligned widgets are placed by relayout() below, so only unaligned ones take their box
        // here, and only when it differs.
        if (e.align == Align::None && w->geometry() != QRect(e.box.x, e.box.y, e.box.w, e.box.h))
            setGeometryOf(w, e.box);
    }
    // No widget may be left over that no element speaks of.
    int widgets = 0;
    // Catches widgets whose element is gone: three tagged widgets against a list of two window
    // elements return false.
    for (QObject* o : c->children())
        if (o->property(elementIndexProperty).isValid())
            ++widgets;
    if (widgets != windowElements)
        return false;
    if (apply) {
        // relayout() places the aligned drawn elements and widgets registered above; update()
        // repaints the replaced drawn elements.
        c->relayout();
        c->update();
    }
    return true;
}

}  // namespace

bool refreshElements(Canvas* c, const Elements& elements, Colour colour, const Font& font)
{
    // The dry run comes first so a mismatch returns false before anything changes; the second pass
    // makes the same checks, so its result is not looked at.
    if (!refresh(c, elements, colour, font, false))
        return false;
    refresh(c, elements, colour, font, true);
    return true;
}

void buildElements(Canvas* c, const Elements& elements, Colour colour, const Font& font,
                   std::vector<QWidget*>& focusChain, bool deferHiddenPages)
{
    std::vector<Focusable> focusables;
    int declared = 0;
    int windowElements = 0;  // the window (not drawn) elements met so far
    for (const Element& e : elements) {
        const Font f = e.ownFont.value_or(font);
        const Colour bg = backgroundOf(e, colour);
        // A third element with no tab position (-1) gets order 2; one with tab position 5 gets 5.
        // Equal orders keep declaration order through the stable sort below.
        const int order = e.tabPosition >= 0 ? e.tabPosition : declared;
        ++declared;

        if (isDrawn(e.kind)) {
            // A drawn element is registered for alignment by its index in the drawn list, with no
            // widget.
            c->addDrawn(Canvas::Drawn{e, f, bg});
            if (e.align != Align::None)
                c->addAligned(e.align, c->drawn().back().element.box, static_cast<int>(c->drawn().size()) - 1, nullptr);
            continue;
        }

        // Taken before the switch, so a kind that builds no widget still uses up an index.
        const int windowIndex = windowElements++;
        QWidget* w = nullptr;
        Focusable item{order, declared, {}};
        switch (e.kind) {
        case Kind::TextBox:
            w = new TextBox(c, e, f, bg);
            item.chain.push_back(w);
            break;
        case Kind::Edit: {
            auto* edit = new EditField(c);
            edit->setText(QString::fromStdString(e.caption));
            edit->setFont(toQFont(f));
            QPalette pal = edit->palette();
            pal.setColor(QPalette::Base, toQColor(bg));
            pal.setColor(QPalette::Text, toQColor(f.colour));
            // While another window is active the field has no focus: its
            // selection, kept for when the learner comes back, does not show.
            pal.setColor(QPalette::Inactive, QPalette::Highlight, toQColor(bg));
            // Inactive highlight matches the field's own colours so a kept selection is invisible.
            pal.setColor(QPalette::Inactive, QPalette::HighlightedText, toQColor(f.colour));
            edit->setPalette(pal);
            // Puts the caret at the start so a caption longer than the field shows from its first
            // character.
            edit->setCursorPosition(0);
            w = edit;
            item.chain.push_back(w);
            break;
        }
        case Kind::Check:
            w = new TickBox(c, e.caption, f, bg);
            item.chain.push_back(w);
            break;
        case Kind::Button:
            w = new PushButton(c, e, f);
            if (!e.action.empty()) {
                const std::string action = e.action;
                // The action is copied into the lambda, and `w` as context ends the connection
                // when the widget is destroyed.
                QObject::connect(static_cast<PushButton*>(w), &QPushButton::clicked, w,
                                 [w, action] { runWindowAction(w, action); });
            }
            item.chain.push_back(w);
            break;
        case Kind::Panel: {
            auto* p = new Canvas(c, bg);
            p->makePanel(e.bevel, e.caption, f, e.action);
            // The panel gets its box before its children are built into it.
            setGeometryOf(p, e.box);
            if (deferHiddenPages && !e.visible) {
                // A hidden overlay panel is built when first shown.
                p->deferContent([p, children = e.children, bg, f] {
                    std::vector<QWidget*> chain;
                    buildElements(p, children, bg, f, chain);
                    if (!chain.empty())
                        adoptFocusChain(p, chain);
                });
            } else {
                // Children's focusables join this panel's chain, so they move together with the
                // panel in the parent's order.
                buildElements(p, e.children, bg, f, item.chain);
            }
            w = p;
            break;
        }
        case Kind::Notebook: {
            auto* nb = new Notebook(c, bg, e.tabFont.value_or(f), e.tabStripHeight);
            setGeometryOf(nb, e.box);
            // The tab strip comes first in the notebook's chain, ahead of every built page's
            // fields.
            item.chain.push_back(nb->strip());
            for (const Element& pg : e.children) {
                const Colour pageColour = pg.colour.value_or(bg);
                const Font pageFont = pg.ownFont.value_or(f);
                Canvas* page = nb->addPage(pg.caption, pageColour);
                if (!pg.name.empty())
                    page->setObjectName(QString::fromStdString(pg.name));
                namePage(page, pg);
                // Pages sit 4 px in from the sides and bottom, below the strip: a 200x150 notebook
                // with a 24 px strip gives pages at (4,24), 192x122.
                page->setGeometry(4, e.tabStripHeight, e.box.w - 8, e.box.h - e.tabStripHeight - 4);
                // The first page is always built at once; with deferral, later pages are built
                // when first shown and their fields join the order right after the tab strip.
                if (!deferHiddenPages || nb->pageCount() == 1) {
                    buildElements(page, pg.children, pageColour, pageFont, item.chain);
                    continue;
                }
                nb->deferPage(nb->pageCount() - 1, [nb, page, children = pg.children, pageColour, pageFont] {
                    std::vector<QWidget*> chain;
                    buildElements(page, children, pageColour, pageFont, chain);
                    adoptFocusChain(nb->strip(), chain);
                });
            }
            w = nb;
            break;
        }
        default:
            break;
        }
        if (!w)
            continue;
        // Which window element the widget was built from, for refreshElements().
        w->setProperty(elementIndexProperty, windowIndex);
        if (!e.name.empty())
            w->setObjectName(QString::fromStdString(e.name));
        if (!e.shortcut().empty() && !e.action.empty()) {
            // Works only while the element is shown (a hidden widget's shortcuts are off).
            auto* key = new QShortcut(QKeySequence(QString::fromStdString(e.shortcut())), w);
            QObject::connect(key, &QShortcut::activated, w, [w, action = e.action] { runWindowAction(w, action); });
        }
        nameWidget(w, e);
        setGeometryOf(w, e.box);
        if (!e.visible)
            w->hide();
        // A widget is registered for alignment with drawn index -1 and itself.
        if (e.align != Align::None)
            c->addAligned(e.align, e.box, -1, w);
        if (!item.chain.empty())
            focusables.push_back(std::move(item));
    }
    // Runs once after every element is added, so aligned elements are placed against the full set.
    c->relayout();

    // Sorting is per container: each record's chain, including a nested panel's, stays whole.
    std::stable_sort(focusables.begin(), focusables.end(),
                     [](const Focusable& a, const Focusable& b) { return a.order < b.order; });
    for (const Focusable& f : focusables)
        focusChain.insert(focusChain.end(), f.chain.begin(), f.chain.end());
}

int scaleValue(int v, int num, int den)
{
    // Rounded like the platform's MulDiv: halves away from zero.
    const long long p = static_cast<long long>(v) * num;
    const long long q = den;
    // Adds half the divisor before dividing, on the magnitude: 5*3/2 = 7.5 gives 8, and -5*3/2
    // gives -8.
    return static_cast<int>(p >= 0 ? (p + q / 2) / q : -((-p + q / 2) / q));
}

void scaleElements(Elements& elements, int num, int den)
{
    // An equal ratio leaves everything as is.
    if (num == den)
        return;
    for (Element& e : elements) {
        e.box = {scaleValue(e.box.x, num, den), scaleValue(e.box.y, num, den),
                 scaleValue(e.box.w, num, den), scaleValue(e.box.h, num, den)};
        if (e.ownFont)
            e.ownFont->px = scaleValue(e.ownFont->px, num, den);
        if (e.tabFont)
            e.tabFont->px = scaleValue(e.tabFont->px, num, den);
        // Scaled for every element, whatever its kind.
        e.tabStripHeight = scaleValue(e.tabStripHeight, num, den);
        scaleElements(e.children, num, den);
    }
}

namespace {

// System colours print by name; others as six upper-case hex digits, so rgb 0xff8000 prints
// "#FF8000".
QString colourText(Colour c)
{
    switch (c.system) {
    case SystemColour::Window: return QStringLiteral("window");
    case SystemColour::WindowText: return QStringLiteral("windowtext");
    case SystemColour::ButtonFace: return QStringLiteral("buttonface");
    case SystemColour::ButtonText: return QStringLiteral("buttontext");
    case SystemColour::None: break;
    }
    return QStringLiteral("#%1").arg(c.rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// Indexed by the family enum's value; e.g. bold Arial at 12 px in system window text prints "Arial
// 12 bold windowtext".
QString fontText(const Font& f)
{
    static const char* families[] = {"TNR", "Arial", "MSSans"};
    return QStringLiteral("%1 %2%3%4 %5")
        .arg(QLatin1String(families[static_cast<int>(f.family)]))
        .arg(f.px)
        .arg(f.bold ? QStringLiteral(" bold") : QString())
        .arg(f.italic ? QStringLiteral(" italic") : QString())
        .arg(colourText(f.colour));
}

void dumpCanvas(QTextStream& out, Canvas* c, QWidget* window, int depth);

void dumpWidget(QTextStream& out, QWidget* w, QWidget* window, int depth)
{
    const QString indent(depth * 2, u' ');
    // Positions are mapped into the window's coordinates so nested widgets read against one
    // origin.
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    const QString box = QStringLiteral("(%1,%2) %3x%4").arg(at.x()).arg(at.y()).arg(w->width()).arg(w->height());
    const QString name = w->objectName().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(w->objectName());
    const QString hidden = w->isHidden() ? QStringLiteral(" hidden") : QString();
    // Notebook is tested before Canvas; a widget matching none of the casts prints nothing.
    if (auto* nb = qobject_cast<Notebook*>(w)) {
        out << indent << "notebook" << name << ' ' << box << hidden << '\n';
        for (int i = 0; i < nb->pageCount(); ++i) {
            // Each page's contents are indented two levels, under its page line.
            out << indent << "  page \"" << nb->strip()->tabText(i) << "\"\n";
            dumpCanvas(out, nb->page(i), window, depth + 2);
        }
    } else if (auto* c = qobject_cast<Canvas*>(w)) {
        out << indent << "panel" << name << ' ' << box << hidden << " bg " << colourText(c->colour())
            << (c->caption().empty() ? QString() : QStringLiteral(" \"%1\"").arg(QString::fromStdString(c->caption())))
            << '\n';
        dumpCanvas(out, c, window, depth + 1);
    } else if (auto* e = qobject_cast<EditField*>(w)) {
        out << indent << "edit" << name << ' ' << box << hidden << " \"" << e->text() << "\"\n";
    } else if (auto* t = qobject_cast<TextBox*>(w)) {
        out << indent << "textbox" << name << ' ' << box << hidden << (t->isReadOnly() ? " readonly" : "")
            << " \"" << t->text().replace(u'\n', QStringLiteral("\\n")) << "\"\n";
    } else if (auto* k = qobject_cast<TickBox*>(w)) {
        out << indent << "check" << name << ' ' << box << hidden << (k->isChecked() ? " ticked" : "") << '\n';
    } else if (auto* b = qobject_cast<PushButton*>(w)) {
        out << indent << "button" << name << ' ' << box << hidden << " \"" << b->text() << "\""
            << (b->isOkButton() ? " ok" : "") << '\n';
    }
}

void dumpCanvas(QTextStream& out, Canvas* c, QWidget* window, int depth)
{
    const QString indent(depth * 2, u' ');
    // Drawn boxes are relative to their canvas, so the canvas's window position is added to each.
    const QPoint origin = c->mapTo(window, QPoint(0, 0));
    for (const Canvas::Drawn& d : c->drawn()) {
        const Element& e = d.element;
        const QString box = QStringLiteral("(%1,%2) %3x%4").arg(origin.x() + e.box.x).arg(origin.y() + e.box.y).arg(e.box.w).arg(e.box.h);
        const QString name = e.name.empty() ? QString() : QStringLiteral(" '%1'").arg(QString::fromStdString(e.name));
        const QString hidden = e.visible ? QString() : QStringLiteral(" hidden");
        switch (e.kind) {
        case Kind::Shape: {
            // Both tables are indexed by the enum's value.
            static const char* forms[] = {"rect", "circle", "ellipse", "roundrect"};
            static const char* fills[] = {"solid", "none", "hatch"};
            out << indent << "shape" << name << ' ' << box << hidden << ' ' << forms[static_cast<int>(e.form)]
                << " fill " << colourText(e.fill) << ' ' << fills[static_cast<int>(e.fillStyle)] << " pen "
                << colourText(e.outline) << ' ' << e.outlineWidth << '\n';
            break;
        }
        case Kind::Label:
            out << indent << "label" << name << ' ' << box << hidden << " bg " << colourText(d.background) << ' '
                << fontText(d.font) << " \"" << QString::fromStdString(e.caption) << "\"\n";
            break;
        case Kind::Picture:
            out << indent << "picture" << name << ' ' << box << hidden << ' ' << QString::fromStdString(e.image)
                << (e.stretch ? " stretched" : "") << '\n';
            break;
        default: break;
        }
    }
    // Drawn elements print first, then each child widget in child order.
    for (QObject* o : c->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            dumpWidget(out, w, window, depth);
}

}  // namespace

QString dumpElements(QWidget* window)
{
    QString text;
    QTextStream out(&text);
    // A window that is not a Canvas gives an empty dump.
    if (auto* c = qobject_cast<Canvas*>(window))
        dumpCanvas(out, c, window, 0);
    return text;
}

}  // namespace ui

// Corvalle Lyrabel — the notebook and its tab strip.
#include "ui/widgets/notebook.h"

#include "ui/paint/fonts.h"
#include "ui/paint/paintscale.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace ui {

// ----------------------------------------------------------------- Notebook

namespace {
constexpr int tabMargin = 6;    // blank on each side of a caption
constexpr int stripStart = 2;   // the first tab's left edge
// While the row overflows, the two arrows together take 2 × 16 = 32 px at the right end.
constexpr int arrowWidth = 16;
}  // namespace

// Both arrows are children of the strip and stay hidden until updateArrows finds an overflow. They
// never take focus, so the keyboard stays on the strip.
TabStrip::TabStrip(QWidget* parent, int rowHeight)
    : QWidget(parent), rowHeight_(rowHeight), left_(new QToolButton(this)), right_(new QToolButton(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    left_->setArrowType(Qt::LeftArrow);
    right_->setArrowType(Qt::RightArrow);
    left_->setAccessibleName(QStringLiteral("Scroll tabs left"));
    right_->setAccessibleName(QStringLiteral("Scroll tabs right"));
    for (QToolButton* arrow : {left_, right_}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
        arrow->hide();
    }
    connect(left_, &QToolButton::clicked, this, [this] { scrollBy(-1); });
    connect(right_, &QToolButton::clicked, this, [this] { scrollBy(1); });
}

// "&&" skips both characters and the loop stops before a trailing "&". For example, "Save &&
// &Quit" gives 'Q', while "A&&B" gives a null QChar.
QChar TabStrip::accelerator(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&')
                return caption[i + 1].toUpper();
            ++i;
        }
    }
    return {};
}

void TabStrip::addTab(const QString& caption)
{
    // The caption as shown: "&X" shows X underlined, "&&" shows "&".
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    // Width comes from the text as shown plus both margins: an advance of 40 px gives a 52-px tab.
    const int width = fontMetrics().horizontalAdvance(shown) + 2 * tabMargin;
    // A shortcut id of 0 marks a caption without an accelerator; event() looks tabs up by the
    // grabbed id.
    const int shortcut = accelerator(caption).isNull() ? 0 : grabShortcut(QKeySequence::mnemonic(caption));
    tabs_.push_back({caption, width, shortcut});
    // The first tab added becomes current, and setCurrentIndex emits currentChanged(0) for it.
    if (current_ < 0)
        setCurrentIndex(0);
    updateArrows();
    update();
}

// x adds the widths from first_ onward, and subtracts them for tabs scrolled off. With widths 50,
// 60, 70 and first_ = 1, tab 0 lies at 2 − 50 = −48 and tab 2 at 2 + 60 = 62.
QRect TabStrip::tabRect(int index) const
{
    int x = stripStart;
    for (int i = first_; i < index; ++i)
        x += tabs_[static_cast<std::size_t>(i)].width;
    for (int i = index; i < first_; ++i)
        x -= tabs_[static_cast<std::size_t>(i)].width;
    return {x, 2, tabs_.at(static_cast<std::size_t>(index)).width, rowHeight_ - 2};
}

int TabStrip::stripWidth() const
{
    // The strip spans its notebook; the notebook's width is already right
    // before the window is first shown, when the strip's own resize is pending.
    return parentWidget() ? parentWidget()->width() : width();
}

int TabStrip::tabsRight() const
{
    // Tabs may use the full width unless the row overflows; then the arrow area is kept free.
    return overflows() ? stripWidth() - 2 * arrowWidth : stripWidth();
}

// The whole row is measured against the full strip width, not against tabsRight.
bool TabStrip::overflows() const
{
    int total = stripStart;
    for (const Tab& t : tabs_)
        total += t.width;
    return total > stripWidth();
}

void TabStrip::setCurrentIndex(int index)
{
    // Re-selecting the current tab or giving an index out of range changes nothing and emits no
    // signal.
    if (index < 0 || index >= count() || index == current_)
        return;
    current_ = index;
    // The scroll is settled before listeners hear of the change.
    makeShown(index);
    update();
    emit currentChanged(index);
    // Screen readers follow the selected tab (the tab list's children are its tabs).
    if (QAccessible::isActive()) {
        // The tab index goes in as the accessible child, so a reader announces the tab rather than
        // the strip.
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(index);
        QAccessible::updateAccessibility(&selected);
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

void TabStrip::scrollBy(int tabs)
{
    // first_ stays within 0…count − 1, and is 0 when there are no tabs; the current tab is left
    // alone.
    first_ = std::clamp(first_ + tabs, 0, std::max(0, count() - 1));
    updateArrows();
    update();
}

// A tab left of the view becomes the first one shown. A tab to the right pushes first_ on until
// its right edge falls left of tabsRight, or until it is itself first.
void TabStrip::makeShown(int index)
{
    if (index < first_)
        first_ = index;
    while (first_ < index && tabRect(index).right() >= tabsRight())
        ++first_;
    updateArrows();
}

void TabStrip::updateArrows()
{
    const bool shown = overflows();
    // Arrows are at most 20 px high and sit on the bottom of the row.
    const int h = std::min(rowHeight_ - 2, 20);
    left_->setGeometry(stripWidth() - 2 * arrowWidth, rowHeight_ - h, arrowWidth, h);
    right_->setGeometry(stripWidth() - arrowWidth, rowHeight_ - h, arrowWidth, h);
    left_->setVisible(shown);
    right_->setVisible(shown);
    // The left arrow works once the row is scrolled. The right one works while the last tab still
    // reaches the arrow area.
    left_->setEnabled(first_ > 0);
    right_->setEnabled(count() > 0 && tabRect(count() - 1).right() >= tabsRight());
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    // Once every tab fits again, the row starts at the left end again.
    if (!overflows())
        first_ = 0;
    updateArrows();
}

void TabStrip::paintTab(QPainter& p, int index, bool selected)
{
    // Growing the selected tab by 2 px to the sides and top, and 1 px down, makes it overlap its
    // neighbours and the frame's top edge.
    QRect r = tabRect(index);
    if (selected)
        r.adjust(-2, -2, 2, 1);  // raised, and joined to the page frame below
    const QPalette& pal = palette();
    fillSnapped(p, r.adjusted(1, 1, -1, 0), pal.color(QPalette::Button));
    // Light top and left edges with rounded corners, shadow on the right.
    fillSnapped(p, QRect(r.left(), r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Light));
    fillSnapped(p, QRect(r.left() + 1, r.top() + 1, 1, 1), pal.color(QPalette::Light));
    fillSnapped(p, QRect(r.left() + 2, r.top(), r.width() - 4, 1), pal.color(QPalette::Light));
    fillSnapped(p, QRect(r.right() - 1, r.top() + 1, 1, 1), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(r.right(), r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(r.right() - 1, r.top() + 2, 1, r.height() - 2), pal.color(QPalette::Dark));
    p.setPen(pal.color(QPalette::ButtonText));
    if (!paintsDesignPixels(p)) {
        // Enlarged, hinted advances rounded at the design size space letters unevenly.
        QFont even = font();
        even.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(even);
    }
    // The selected tab's text box gives its caption a centre 2 px higher than an unselected one's,
    // matching the raised tab.
    const QRect text = selected ? r.adjusted(0, 0, 0, -2) : r.adjusted(0, 1, 0, 0);
    p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic, tabs_[static_cast<std::size_t>(index)].caption);
    if (selected && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = text.adjusted(3, 3, -3, -2);
        // Only the selected tab shows the focus frame, and only while the strip has focus.
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Tabs are clipped at tabsRight so that none paints under the arrows.
    p.setClipRect(0, 0, tabsRight(), height());
    for (int i = 0; i < count(); ++i)
        if (i != current_)
            paintTab(p, i, false);
    // The selected tab is painted last so that its enlarged edges cover its neighbours.
    if (current_ >= 0)
        paintTab(p, current_, true);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Only left clicks count, and presses over the arrow area select nothing.
    if (event->button() != Qt::LeftButton || at.x() >= tabsRight())
        return;
    for (int i = 0; i < count(); ++i) {
        // The hit box reaches 2 px higher to take in the selected tab's raised top. Where boxes
        // overlap, the lower index wins.
        if (tabRect(i).adjusted(0, -2, 0, 0).contains(at)) {
            setCurrentIndex(i);
            setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int n = count();
    // Ctrl and Alt combinations go to the base class so that shortcuts still reach other widgets.
    if (n == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Wraps around: with 4 tabs, Left from tab 0 gives (0 + 3) % 4 = 3, and Right from tab 3
        // gives 0.
        setCurrentIndex((currentIndex() + n - 1) % n);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrentIndex((currentIndex() + 1) % n);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TabStrip::event(QEvent* event)
{
    // Alt+accelerator selects the page and focuses the notebook.
    if (event->type() == QEvent::Shortcut) {
        // Each accelerator grabbed in addTab arrives here under its id.
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        for (int i = 0; i < count(); ++i) {
            if (tabs_[static_cast<std::size_t>(i)].shortcut == id) {
                setCurrentIndex(i);
                setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    return QWidget::event(event);
}

// The strip's row is 4 px shorter than the strip height. As focus proxy, the strip receives any
// focus given to the notebook.
Notebook::Notebook(QWidget* parent, Colour colour, Font tabFont, int stripHeight)
    : QWidget(parent), strip_(new TabStrip(this, stripHeight - 4)), colour_(colour), stripHeight_(stripHeight)
{
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(strip_);
    strip_->setFont(toQFont(tabFont));
    // Every selection, whether by click, key, accelerator or select(), reaches showPage through
    // this signal.
    connect(strip_, &TabStrip::currentChanged, this, &Notebook::showPage);
}

Canvas* Notebook::addPage(const std::string& caption, Colour colour)
{
    auto* page = new Canvas(this, colour);
    page->hide();
    // The page is stored before its tab is added, so the signal emitted by addTab already finds
    // it.
    pages_.push_back(page);
    strip_->addTab(QString::fromStdString(caption));
    if (pages_.size() == 1)
        showPage(0);
    return page;
}

int Notebook::currentIndex() const
{
    return strip_->currentIndex();
}

void Notebook::select(int index)
{
    strip_->setCurrentIndex(index);
}

bool Notebook::selectByAccelerator(QChar letter)
{
    for (int i = 0; i < strip_->count(); ++i) {
        // Letters are compared in upper case, and a null letter never matches.
        if (!letter.isNull() && TabStrip::accelerator(strip_->tabText(i)) == letter.toUpper()) {
            select(i);
            strip_->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

void Notebook::deferPage(int index, std::function<void()> build)
{
    // Growing the list fills the new slots with empty builders. A second deferPage for the same
    // index replaces the first builder.
    if (pendingPages_.size() <= static_cast<std::size_t>(index))
        pendingPages_.resize(static_cast<std::size_t>(index) + 1);
    pendingPages_[static_cast<std::size_t>(index)] = std::move(build);
}

bool Notebook::ensurePage(int index)
{
    const auto i = static_cast<std::size_t>(index);
    if (i >= pendingPages_.size() || !pendingPages_[i])
        return false;
    // The slot is emptied before the builder runs, so each builder runs at most once, even if it
    // calls ensurePage itself.
    std::exchange(pendingPages_[i], nullptr)();
    return true;
}

bool Notebook::ensureAllPages()
{
    bool built = false;
    // The loop uses |= rather than stopping early, so every pending page is built.
    for (int i = 0; i < static_cast<int>(pendingPages_.size()); ++i)
        built |= ensurePage(i);
    return built;
}

void Notebook::showPage(int index)
{
    if (index < 0 || index >= pageCount() || index == shown_)
        return;
    // A deferred page is built before it is sized and shown.
    ensurePage(index);
    QWidget* focus = QApplication::focusWidget();
    // Focus is checked before the old page hides. If focus was inside that page, it goes back to
    // the strip rather than being lost with the page.
    const bool focusOnOldPage = shown_ >= 0 && focus && page(shown_)->isAncestorOf(focus);
    Canvas* next = page(index);
    // Pages sit 4 px inside the frame on the left, right and bottom, and start at stripHeight.
    next->setGeometry(4, stripHeight_, width() - 8, height() - stripHeight_ - 4);
    next->show();
    if (shown_ >= 0)
        page(shown_)->hide();
    shown_ = index;
    if (focusOnOldPage)
        strip_->setFocus(Qt::OtherFocusReason);
}

void Notebook::resizeEvent(QResizeEvent*)
{
    // The tabs stand on the page frame's top edge (T - 4); the selected one covers it.
    strip_->setGeometry(0, 0, width(), stripHeight_ - 3);
    // Hidden pages are resized too, so each one is already the right size when shown.
    for (Canvas* p : pages_)
        p->setGeometry(4, stripHeight_, width() - 8, height() - stripHeight_ - 4);
}

void Notebook::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(colour_));
    // Raised frame round the page area, joined to the selected tab.
    const QPalette& pal = palette();
    // With stripHeight 30, the frame starts at y = 26. The strip's 26-px row puts the selected
    // tab's bottom on that same row, joining the tab to the frame.
    const QRect frame(0, stripHeight_ - 4, width(), height() - stripHeight_ + 4);
    fillSnapped(p, frame.adjusted(1, 1, -1, -1), pal.color(QPalette::Button));
    fillSnapped(p, QRect(frame.left(), frame.top(), frame.width(), 1), pal.color(QPalette::Light));
    fillSnapped(p, QRect(frame.left(), frame.top(), 1, frame.height()), pal.color(QPalette::Light));
    fillSnapped(p, QRect(frame.left(), frame.bottom(), frame.width(), 1), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(frame.right(), frame.top(), 1, frame.height()), pal.color(QPalette::Shadow));
    fillSnapped(p, QRect(frame.left() + 1, frame.bottom() - 1, frame.width() - 2, 1), pal.color(QPalette::Dark));
    fillSnapped(p, QRect(frame.right() - 1, frame.top() + 1, 1, frame.height() - 2), pal.color(QPalette::Dark));
}

}  // namespace ui

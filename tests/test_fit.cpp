// Corvalle Lyrabel — windows on a screen smaller than their design: they open
// no larger than the screen, scroll 1:1 to every element, keep the designed
// layout when enlarged, and still print their whole client area.
// Run on a 1200×700 screen at QT_SCALE_FACTOR 2 (600×350: both bars) and 1.5
// (800×466: the vertical bar only), and on 1024×768 at 1, where every window
// fits and opens as designed.
#include "support.h"

#include "app/windowset.h"
#include "ui/print/printing.h"
#include "ui/print/sheetrender.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

using namespace ui;

namespace {

// Positions of the window's direct child widgets, by object.
std::map<QWidget*, QPoint> childPositions(PageWindow* w)
{
    std::map<QWidget*, QPoint> at;
    for (QObject* o : w->children())
        // elements only: not the scroll bars nor the plain corner square between them
        if (auto* c = qobject_cast<QWidget*>(o); c && c != w->horizontalScrollBar() && c != w->verticalScrollBar() &&
                                                  c->metaObject() != &QWidget::staticMetaObject && !c->isWindow())
            at[c] = c->pos();
    return at;
}

}  // namespace

class TestFit : public QObject {
    Q_OBJECT
    std::unique_ptr<app::WindowSet> set;

private slots:
    void initTestCase()
    {
        set = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete);
    }
    void cleanupTestCase() { set.reset(); }

    void everyWindow_data() { testing::addWindowRows(); }

    void everyWindow()
    {
        QFETCH(QByteArray, instance);
        PageWindow* w = set->window(instance.toStdString());
        const QSize design = w->designClientSize();
        const QSize frame(frameWidth, frameHeight);
        w->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect available = w->screen()->availableGeometry();
        if (available.width() >= design.width() + frameWidth && available.height() >= design.height() + frameHeight) {
            // It fits: nothing changes, no scroll bars, the designed size.
            QCOMPARE(w->size(), design);
            QVERIFY(!w->scrolls());
            QVERIFY(!w->horizontalScrollBar());
            QCOMPARE(w->clientExtent(), design);
            w->hide();
            return;
        }

        // Opens no larger than the screen, frame included, at the largest size that fits.
        QVERIFY(available.contains(w->frameGeometry()));
        QVERIFY(available.contains(QRect(w->geometry().topLeft(), w->size() + frame)));
        QVERIFY(w->scrolls());
        QScrollBar* h = w->horizontalScrollBar();
        QScrollBar* v = w->verticalScrollBar();
        // As large as fits where it scrolls, and no bar where the design (and the other bar) fits.
        const QSize limit = available.size() - frame;
        const int bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
        QCOMPARE(!v->isHidden(), design.height() > limit.height());
        QCOMPARE(!h->isHidden(), design.width() + (v->isHidden() ? 0 : bar) > limit.width());
        if (!v->isHidden())
            QCOMPARE(w->height(), limit.height());
        if (!h->isHidden())
            QCOMPARE(w->width(), limit.width());
        QCOMPARE(!v->isHidden(), design.height() > w->viewport().height());
        QCOMPARE(!h->isHidden(), design.width() > w->viewport().width());
        // The bars reach exactly the whole design: every drawn element can be scrolled to.
        if (!v->isHidden())
            QCOMPARE(v->maximum() + w->viewport().height(), design.height());
        if (!h->isHidden())
            QCOMPARE(h->maximum() + w->viewport().width(), design.width());
        QCOMPARE(w->clientExtent(), design);

        // 1:1: scrolling by (dx, dy) moves every element by exactly that.
        h->setValue(0);
        v->setValue(0);
        const auto atTop = childPositions(w);
        h->setValue(h->maximum() / 2);
        v->setValue(v->maximum());
        const QPoint moved(h->isHidden() ? 0 : h->value(), v->value());
        for (const auto& [child, at] : childPositions(w))
            QCOMPARE(child->pos(), atTop.at(child) - moved);

        // Printing takes the whole designed client area, whatever is scrolled: the
        // same picture as the window at its designed size.
        const QImage scrolled = captureClient(w);
        QCOMPARE(scrolled.size(), design);
        // The teacher's print path draws the same whole client area.
        QImage sharp(design, QImage::Format_RGB32);
        sharp.fill(Qt::red);
        {
            QPainter p(&sharp);
            paintClient(p, w, sharp.rect());
        }
        if (sharp != scrolled)
            sharp.save(QStringLiteral("fit-%1-sharp.png").arg(QString::fromLatin1(instance)));
        QVERIFY2(sharp == scrolled, "the sharp render of a scrolled window differs from its captured picture (see fit-*-sharp.png)");
        w->resize(design);
        QTRY_COMPARE(w->size(), design);
        QVERIFY(!w->scrolls());
        for (const auto& [child, at] : childPositions(w))
            QCOMPARE(child->pos(), atTop.at(child));  // back in place as designed
        const QImage whole = captureClient(w);
        if (scrolled != whole) {
            scrolled.save(QStringLiteral("fit-%1-scrolled.png").arg(QString::fromLatin1(instance)));
            whole.save(QStringLiteral("fit-%1-whole.png").arg(QString::fromLatin1(instance)));
        }
        QVERIFY2(scrolled == whole, "the printed picture depends on the scrolling (see fit-*.png)");

        // Enlarged: the content keeps its designed size and place, no bars.
        w->resize(design + QSize(120, 80));
        QTRY_COMPARE(w->size(), design + QSize(120, 80));
        QVERIFY(!w->scrolls());
        for (const auto& [child, at] : childPositions(w))
            if (child->objectName() != QLatin1String("Sheets"))  // the sheet notebook follows the client area as designed
                QCOMPARE(child->pos(), atTop.at(child));

        // Small again: every focusable element, on every page, scrolls into view when it takes the focus.
        w->resize(design.boundedTo(limit));
        QTRY_VERIFY(w->scrolls());
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        int checked = 0;
        for (QWidget* f : w->focusChain()) {
            // Select the page holding it, as the learner would, then give it the focus.
            for (QWidget* p = f->parentWidget(); p && p != w; p = p->parentWidget())
                if (auto* nb = qobject_cast<Notebook*>(p->parentWidget()))
                    for (int i = 0; i < nb->pageCount(); ++i)
                        if (nb->page(i) == p)
                            nb->select(i);
            if (!f->isVisibleTo(w))
                continue;  // inside a hidden overlay panel
            f->setFocus(Qt::TabFocusReason);
            // the part of it that lies within the designed client area (some stick out by design)
            const QRect r = QRect(f->mapTo(w, QPoint(0, 0)), f->size()) & w->contentRect();
            const QRect view = w->viewport();
            if (r.width() <= view.width() && r.height() <= view.height())
                QVERIFY2(view.contains(r), qPrintable(QStringLiteral("%1 at (%2,%3) %4x%5 not in view")
                                                          .arg(f->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
            else
                QVERIFY(view.contains(r.topLeft()));
            ++checked;
        }
        QVERIFY(checked > 0);
        w->hide();
    }
};

LYRABEL_TEST_MAIN(TestFit)
#include "test_fit.moc"

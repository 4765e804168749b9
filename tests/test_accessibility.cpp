// Corvalle Lyrabel — what a screen reader is told: names of every focusable
// element, tab strips as page-tab lists, descriptions of windows and sheets.
#include "support.h"

#include "app/windowset.h"
#include "ui/access/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QToolButton>

using namespace ui;

namespace {

// Null for an object without an accessible interface. nameOf checks for that, but the tests that
// call role() or actionInterface() on the result directly need the object to have one.
QAccessibleInterface* iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// An object without an interface yields an empty name, so it fails a name comparison instead of
// crashing.
QString nameOf(QObject* o)
{
    QAccessibleInterface* i = iface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// Widgets that take the focus by Tab, leaving out the inner parts of text boxes.
QList<QWidget*> focusable(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets that forward focus to a proxy are left out. Only widgets whose policy includes
        // Tab focus count.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        bool inner = false;
        // Walks up only as far as the window. Any scroll-area ancestor on the way marks the widget
        // as an inner part.
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inner |= qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (!inner)
            out.push_back(w);
    }
    return out;
}

QString captionAsSaid(QString caption)
{
    // Drops each mnemonic marker but keeps an escaped ampersand. For "Save && &Quit" the first &
    // is followed by & and stays, while the other two are removed, giving "Save & Quit".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.trimmed();
}

}  // namespace

// One WindowSet, built complete in initTestCase and destroyed in cleanupTestCase, is shared by
// every slot. Selected tabs and shown windows carry over into later slots, so slots put them back.
class TestAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<app::WindowSet> set;

    PageWindow* window(const QByteArray& instance) { return set->window(instance.toStdString()); }

private slots:
    void initTestCase() { set = std::make_unique<app::WindowSet>(app::WindowSet::Start::Complete); }
    void cleanupTestCase() { set.reset(); }

    // One row per program window, keyed by instance name.
    void everyWindow_data() { testing::addWindowRows(); }

    // No focusable element without a name, hidden sheets, pages and covered answers included.
    void everyWindow()
    {
        QFETCH(QByteArray, instance);
        PageWindow* w = window(instance);
        QVERIFY(w);
        w->complete();
        QAccessibleInterface* wi = iface(w);
        QCOMPARE(wi->role(), QAccessible::Window);
        QCOMPARE(wi->text(QAccessible::Name), w->windowTitle());
        QVERIFY(!wi->text(QAccessible::Description).isEmpty());
        const QList<QWidget*> widgets = focusable(w);
        // Every window must offer at least two focusable widgets.
        QVERIFY(widgets.size() >= 2);
        for (QWidget* f : widgets) {
            QAccessibleInterface* fi = iface(f);
            QVERIFY2(fi, qPrintable(f->objectName()));
            QVERIFY2(!fi->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1 '%2' has no name").arg(QLatin1String(f->metaObject()->className()), f->objectName())));
        }
        // Names of answer fields are unique within their window: a listener can tell them apart.
        QSet<QString> editNames;
        // Duplicate names collapse in the set, so the sizes differ. Three fields of which two
        // share a name give a set of 2 against 3 edits, and the test fails.
        int edits = 0;
        for (EditField* e : w->findChildren<EditField*>()) {
            editNames.insert(nameOf(e));
            ++edits;
        }
        QCOMPARE(editNames.size(), edits);
        QSet<QString> tickNames;
        const auto ticks = w->findChildren<TickBox*>();
        for (TickBox* t : ticks) {
            // Each tick box must present itself as a check box. Its names are checked for
            // uniqueness the same way as the fields.
            QCOMPARE(iface(t)->role(), QAccessible::CheckBox);
            tickNames.insert(nameOf(t));
        }
        QCOMPARE(tickNames.size(), ticks.size());
    }

    // Reuses the one-row-per-window table.
    void tabStrips_data() { everyWindow_data(); }

    // Every tab strip is a page-tab list whose tabs carry their captions,
    // know which one is selected and select their page when pressed.
    void tabStrips()
    {
        QFETCH(QByteArray, instance);
        PageWindow* w = window(instance);
        w->complete();
        const auto notebooks = w->findChildren<Notebook*>();
        // Only the listed windows, and any instance containing "cw", may lack a notebook.
        QVERIFY(!notebooks.isEmpty() || instance == "ChordWorkpage" || instance == "nsawp" || instance.contains("cw") ||
                instance == "mcmc");
        for (Notebook* nb : notebooks) {
            TabStrip* strip = nb->strip();
            QAccessibleInterface* si = iface(strip);
            QCOMPARE(si->role(), QAccessible::PageTabList);
            QVERIFY(!si->text(QAccessible::Name).isEmpty());
            // Visible tool buttons on the strip count as arrows. The strip's accessible children
            // are its tabs, at indexes 0 to count−1, followed by those arrows.
            const int arrows = [&] {
                int n = 0;
                for (QToolButton* b : strip->findChildren<QToolButton*>())
                    n += !b->isHidden();
                return n;
            }();
            QCOMPARE(si->childCount(), strip->count() + arrows);
            const bool sheets = nb->objectName() == QLatin1String("Sheets");
            // The starting page is remembered so that it can be selected again once the loop's
            // presses are done.
            const int start = nb->currentIndex();
            for (int i = 0; i < strip->count(); ++i) {
                QAccessibleInterface* tab = si->child(i);
                QVERIFY(tab);
                QCOMPARE(tab->role(), QAccessible::PageTab);
                QCOMPARE(tab->parent(), si);
                QCOMPARE(si->indexOfChild(tab), i);
                // On the Sheets notebook a tab's text is its number, so tab "2" must be named
                // "Sheet 2". Other tabs are named by their caption with the mnemonic markers
                // removed.
                const QString expected = sheets ? QStringLiteral("Sheet %1").arg(strip->tabText(i))
                                                : captionAsSaid(strip->tabText(i));
                QCOMPARE(tab->text(QAccessible::Name), expected);
                // After tab i−1 was pressed, the current index is i−1, so for i > 0 this checks
                // that tab i reads as not selected.
                QCOMPARE(tab->state().selected, i == nb->currentIndex());
                // Pressing through the accessible action must select the page and update the tab's
                // state.
                tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCOMPARE(nb->currentIndex(), i);
                QVERIFY(tab->state().selected);
            }
            // The children after the tabs are the arrow buttons, and each must have a name.
            for (int i = strip->count(); i < si->childCount(); ++i)
                QVERIFY(!si->child(i)->text(QAccessible::Name).isEmpty());
            nb->select(start);
        }
    }

    // Each row gives a window, an element's object name and the exact name a screen reader must
    // get for it.
    void exactNames_data()
    {
        QTest::addColumn<QByteArray>("instance");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::newRow("chord field") << QByteArray("mcmc") << "answerLeft3" << "Ab major chord";
        QTest::newRow("chord asked in both") << QByteArray("mcmc") << "answerLeft1" << "D major chord, left column";
        QTest::newRow("chord asked twice") << QByteArray("minorcw") << "answerRight4" << "C# minor chord, right column";
        QTest::newRow("7th chord") << QByteArray("sthcw") << "answerLeft3" << "Ab 7th chord";
        QTest::newRow("Scale tick box") << QByteArray("ssc") << "sheet1row1key6" << "F# scale, key 7, F# or Gb, sheet 1";
        // (the keys read G for the first treble note of sheet 1, on line 2; B in bass; F and A on sheet 2, in space 1)
        QTest::newRow("Treble field") << QByteArray("btb") << "s1answer1" << "Letter for note 1 of treble staff 1, on line 2, sheet 1";
        QTest::newRow("Bass field") << QByteArray("bsb") << "s1answer1" << "Letter for note 1 of bass staff 1, on line 2, sheet 1";
        QTest::newRow("Treble sheet 2") << QByteArray("btb") << "s2answer1" << "Letter for note 1 of treble staff 1, in space 1, sheet 2";
        QTest::newRow("Beat field") << QByteArray("sbbs") << "s1answer1" << "Beats for note 1 of staff 1, a half note, sheet 1";
        QTest::newRow("tenor question") << QByteArray("nsawp") << "tenorAnswer" << "What are the tenor notes?";
        QTest::newRow("covered answers") << QByteArray("mcmc") << "answersLeft" << "Answers, left column";
        // (sheet 2 is in 2/2 and its key starts with 1: a half note)
        QTest::newRow("Beat field, sheet 2") << QByteArray("sbbs") << "s2answer1" << "Beats for note 1 of staff 1, a half note, sheet 2";
        QTest::newRow("Print") << QByteArray("kw") << "BitBtn1" << "Print";
        QTest::newRow("OK glyph button") << QByteArray("LessonBook") << "BitBtn34" << "OK";
        QTest::newRow("clickable panel") << QByteArray("LessonBook") << "Panel1" << "Click Here for A Reason to Sing";
    }

    void exactNames()
    {
        QFETCH(QByteArray, instance);
        QFETCH(QString, element);
        QFETCH(QString, name);
        // child records a failure when the element is missing, and QVERIFY then leaves the slot.
        QWidget* w = testing::child<QWidget>(window(instance), element);
        QVERIFY(w);
        QCOMPARE(nameOf(w), name);
    }

    // Each sheet's answer key and its answers say their sheet.
    void answerKeysSayTheirSheet()
    {
        PageWindow* w = window("btb");
        for (int sheet = 0; sheet < 3; ++sheet) {
            // btb needs at least three sheets, each with an answer key. keyOnSheet gives null
            // otherwise, and QVERIFY fails.
            Notebook* key = testing::keyOnSheet(w, sheet);
            QVERIFY(key);
            const QString suffix = QStringLiteral(", sheet %1").arg(sheet + 1);
            QCOMPARE(nameOf(key->strip()), "Answer key" + suffix);
            // The answers are the first TextBox on page 1 of the key.
            QCOMPARE(nameOf(key->page(1)->findChild<TextBox*>()), "Answers" + suffix);
        }
    }

    // Sheets and pages are described by their instruction lines.
    void descriptions_data()
    {
        QTest::addColumn<QByteArray>("instance");
        // sheet is the 0-based index of the tab on the Sheets strip.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("description");
        QTest::newRow("Beat sheet 2") << QByteArray("sbbs") << 1
            << "In the boxes provided tell how many beats the note gets if it has a 2/2 time signature.";
        QTest::newRow("Treble sheet 1") << QByteArray("btb") << 0
            << "In the spaces put a letter to tell which line or space the note is on.";
        QTest::newRow("Scale sheet 1") << QByteArray("ssc") << 0
            << "Click on the correct squares for the notes in the scale.";
    }

    void descriptions()
    {
        QFETCH(QByteArray, instance);
        QFETCH(int, sheet);
        QFETCH(QString, description);
        auto* nb = testing::child<Notebook>(window(instance), QStringLiteral("Sheets"));
        // The description is read from the sheet's tab, not from the page it shows.
        QAccessibleInterface* tab = iface(nb->strip())->child(sheet);
        QCOMPARE(tab->text(QAccessible::Description), description);
    }

    // Every lesson page button says which worksheet it opens, and opens that one.
    void pageButtonsSayWhatTheyOpen()
    {
        PageWindow* book = set->lessonBook();
        int checked = 0;
        for (PushButton* b : book->findChildren<PushButton*>()) {
            // Buttons whose description lacks the "Opens the " prefix, or mentions an example, are
            // skipped.
            const QString description = iface(b)->text(QAccessible::Description);
            if (!description.startsWith(QLatin1String("Opens the ")) || description.contains(QLatin1String("example")))
                continue;
            // The title is everything after the 10-character prefix "Opens the ".
            const QString title = description.mid(10);
            // Every window is hidden first, so the only visible window besides the book after the
            // click is the one the button opened. If several show, the last in windows() order is
            // taken.
            for (const auto& w : set->windows())
                w->hide();
            b->click();
            QWidget* shown = nullptr;
            for (const auto& w : set->windows())
                if (w.get() != book && w->isVisible())
                    shown = w.get();
            QVERIFY2(shown, qPrintable(b->objectName()));
            QCOMPARE(shown->windowTitle(), title);
            ++checked;
        }
        // The count must be exactly 13.
        QCOMPARE(checked, 13);  // every page button but "Go To Example"
        // Hides everything again so later slots start with no window shown.
        for (const auto& w : set->windows())
            w->hide();
    }

    // The clickable panel is a button a screen reader can press.
    void panelPress()
    {
        // The panel must present itself as a button. Its verses start hidden and show when the
        // panel is pressed, and they are hidden again afterwards for later slots.
        PageWindow* book = set->lessonBook();
        auto* panel = testing::child<Canvas>(book, QStringLiteral("Panel1"));
        auto* verses = testing::child<QWidget>(book, QStringLiteral("ve2"));
        QCOMPARE(iface(panel)->role(), QAccessible::Button);
        QVERIFY(verses->isHidden());
        iface(panel)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!verses->isHidden());
        book->hideElement(QStringLiteral("ve2"));
    }
};

// main runs on the test's own data folder with the program's font set-up, as support.h provides.
LYRABEL_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

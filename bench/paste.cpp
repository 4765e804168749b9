// Corvalle Lyrabel — paste probe for bench/paste.sh: pastes one generated
// text into the Chords page's editable rule box or a worksheet edit field and
// prints how long the window took to respond and whether the text was kept.
//
//   bench-paste textbox|field oneline|shortlines|unicode|rtl|control KIB
//
// Prints: target kind KiB paste-ms respond-ms kept type-ms worst-ms
//   paste-ms    the paste call alone
//   respond-ms  from the paste until the window has handled its pending
//               events and painted again (what a learner waits for)
//   type-ms     the same for one letter typed at the caret after the paste
//   worst-ms    the longest single turn of the event loop while a text box
//               finishes laying out its text between events ("-" for a
//               field; "stalled" when the layout had not ended after 60 s)
#include "app/windowset.h"
#include "ui/paint/fonts.h"
#include "ui/widgets/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cstdio>
#include <cstring>

namespace {

// About `bytes` bytes of UTF-8 of one kind.
QString generate(const char* kind, qsizetype bytes)
{
    QString unit;
    if (!std::strcmp(kind, "oneline"))
        unit = QStringLiteral("D F# A C E G ");
    else if (!std::strcmp(kind, "shortlines"))
        unit = QStringLiteral("D F# A\nC E G\rB D\u2028");
    else if (!std::strcmp(kind, "unicode"))
        unit = QStringLiteral("\u266f\u266d \U0001F3B5 \u00e9\u00fc \u4e2d\u6587 ");
    else if (!std::strcmp(kind, "rtl"))
        unit = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 abc ");
    else if (!std::strcmp(kind, "control"))
        unit = QStringLiteral("a\u0001\u0002\t\u001b[0m\u0007b\u0000c\u200f\ufeff ");
    else
        return {};
    const qsizetype unitBytes = unit.toUtf8().size();
    QString text;
    text.reserve(bytes / unitBytes * unit.size() + unit.size());
    for (qsizetype n = 0; n < bytes; n += unitBytes)
        text += unit;
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench-paste textbox|field KIND KIB\n");
        return 2;
    }
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ui::installFonts();
    app::WindowSet set;

    const bool textBox = !std::strcmp(argv[1], "textbox");
    ui::PageWindow* window = textBox ? set.lessonBook() : set.window("mcmc");
    QWidget* target = nullptr;
    if (textBox) {
        window->showWindow();
        auto* book = window->element<ui::Notebook>(QStringLiteral("LessonTabs"));
        if (book)
            book->select(12);
        target = window->element<ui::TextBox>(QStringLiteral("rulesBox"));
    } else {
        window->showWindow();
        target = window->findChild<ui::EditField*>();
    }
    if (!target) {
        std::fprintf(stderr, "no target widget\n");
        return 2;
    }
    target->setFocus();
    QApplication::processEvents();

    const QString text = generate(argv[2], qsizetype(std::atoll(argv[3])) * 1024);
    if (text.isEmpty()) {
        std::fprintf(stderr, "unknown kind %s\n", argv[2]);
        return 2;
    }
    QGuiApplication::clipboard()->setText(text);
    const QString pasted = QGuiApplication::clipboard()->text();

    auto* box = qobject_cast<ui::TextBox*>(target);
    auto* field = qobject_cast<ui::EditField*>(target);
    if (box)
        box->selectAll();
    else
        field->selectAll();
    QElapsedTimer clock;
    clock.start();
    if (box)
        box->paste();
    else
        field->paste();
    const double pasteMs = clock.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
    const double respondMs = clock.nsecsElapsed() / 1e6;

    // Kept, also after the window was hidden and shown again.
    window->hide();
    window->showWindow();
    QApplication::processEvents();
    const QString kept = box ? box->text() : field->text();
    const bool same = box ? kept == QString(pasted).replace(u'\r', u'\n').replace(QChar(0x2028), u'\n') : kept == pasted;

    // The box lays out from the top down between events; its last paragraph
    // has lines once that is done.
    QString worst = QStringLiteral("-");
    if (box) {
        qint64 longest = 0;
        QElapsedTimer total;
        total.start();
        while (box->document()->lastBlock().layout()->lineCount() == 0 && total.elapsed() < 60000) {
            QElapsedTimer turn;
            turn.start();
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            longest = qMax(longest, turn.elapsed());
        }
        worst = box->document()->lastBlock().layout()->lineCount() ? QString::number(longest) : QStringLiteral("stalled");
    }

    // One letter typed at the caret, where the paste left it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    clock.restart();
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
    window->repaint();
    QApplication::processEvents();
    const double typeMs = clock.nsecsElapsed() / 1e6;
    const qsizetype typed = (box ? box->text() : field->text()).size() - kept.size();

    std::printf("%s %s %s %.0f %.0f %s %s %s\n", argv[1], argv[2], argv[3], pasteMs, respondMs,
                same ? "kept" : qPrintable(QStringLiteral("changed(%1->%2 chars)").arg(pasted.size()).arg(kept.size())),
                typed == 1 ? qPrintable(QString::number(typeMs, 'f', 0)) : "not-typed", qPrintable(worst));
    return 0;
}

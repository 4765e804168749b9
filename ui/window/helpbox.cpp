// Corvalle Lyrabel — the help box.
#include "ui/window/helpbox.h"

#include "ui/window/errorbox.h"
#include "ui/version.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

namespace ui {

namespace {

// The keys a learner can use. A key added to the windows gets its row here.
constexpr KeyHelp keyTable[] = {
    // keys                               what they do
    {QT_TRANSLATE_NOOP("help", "Alt+W, Alt+underlined letter"),      QT_TRANSLATE_NOOP("help", "The tab whose letter is underlined (W: Welcome)")},
    {QT_TRANSLATE_NOOP("help", "Left, Right, Up, Down"),             QT_TRANSLATE_NOOP("help", "On a row of tabs: the tab beside")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+Tab, Ctrl+Shift+Tab"),          QT_TRANSLATE_NOOP("help", "Next or previous page of the tabs in use")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+PageDown, Ctrl+PageUp"),        QT_TRANSLATE_NOOP("help", "Next or previous page of the tabs in use")},
    {QT_TRANSLATE_NOOP("help", "Tab, Shift+Tab"),                    QT_TRANSLATE_NOOP("help", "Next or previous box, button or row of tabs")},
    {QT_TRANSLATE_NOOP("help", "Enter"),                             QT_TRANSLATE_NOOP("help", "Press the button in use, or the OK button")},
    {QT_TRANSLATE_NOOP("help", "Space"),                             QT_TRANSLATE_NOOP("help", "Press the button in use, tick or untick a box")},
    {QT_TRANSLATE_NOOP("help", "Alt+R"),                             QT_TRANSLATE_NOOP("help", "On the Welcome page: A Reason to Sing")},
    {QT_TRANSLATE_NOOP("help", "Print button"),                      QT_TRANSLATE_NOOP("help", "Print the worksheet as it shows, on the default printer")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+P"),                            QT_TRANSLATE_NOOP("help", "In a worksheet window: the print preview")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+Return"),                       QT_TRANSLATE_NOOP("help", "In a worksheet: check the answers on the sheet that shows")},
    {QT_TRANSLATE_NOOP("help", "F8, Shift+F8"),                      QT_TRANSLATE_NOOP("help", "After a check: the next or previous answer to look at again")},
    {QT_TRANSLATE_NOOP("help", "Esc"),                               QT_TRANSLATE_NOOP("help", "After a check: take the marks away")},
    {QT_TRANSLATE_NOOP("help", "F9"),                                QT_TRANSLATE_NOOP("help", "Progress: sheets started and scores, printable")},
    {QT_TRANSLATE_NOOP("help", "Right-click, Ctrl+Z"),               QT_TRANSLATE_NOOP("help", "In a worksheet: start the sheet over; undo that")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+N"),                            QT_TRANSLATE_NOOP("help", "In a worksheet: a new practice sheet in place of the sheet that shows")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+Shift+N"),                      QT_TRANSLATE_NOOP("help", "After Ctrl+N: the book's own sheet back, with what you typed on it")},
    {QT_TRANSLATE_NOOP("help", "F1"),                                QT_TRANSLATE_NOOP("help", "This help")},
    {QT_TRANSLATE_NOOP("help", "Mouse press on a key or note"),      QT_TRANSLATE_NOOP("help", "Hear it, for as long as the button is held")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+H"),                            QT_TRANSLATE_NOOP("help", "Hear the chord typed in a chord box, the keys ticked in a scale row, "
                                          "a beat box's note, or a lesson page's first example")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+Shift+H"),                      QT_TRANSLATE_NOOP("help", "Hear the right chord or scale, or a lesson page's second example")},
    {QT_TRANSLATE_NOOP("help", "Ctrl+M"),                            QT_TRANSLATE_NOOP("help", "Sound off or on again")},
};

// A function-local static, built on first use, that setHelpStatus writes and helpText reads; while
// it is empty, the help box has no status line.
std::function<QString()>& statusLine()
{
    static std::function<QString()> line;
    return line;
}

// Turns untranslated UTF-8 constants such as the title and version into rich text, so a '<' or '&'
// in them shows as a character rather than markup.
QString escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

// In the language the program speaks (the source texts are English).
QString tr(const char* text)
{
    // Looks the text up under the context "help", the same context the QT_TRANSLATE_NOOP markers
    // use; with no translation installed, Qt returns the English source text.
    return QCoreApplication::translate("help", text);
}

}  // namespace

void setHelpStatus(std::function<QString()> status)
{
    // Only stored here; it is called again each time helpText runs, so an open box picks up a new
    // callable on the next F1.
    statusLine() = std::move(status);
}

std::span<const KeyHelp> helpKeys()
{
    // The span covers the static table for the life of the program and holds the untranslated
    // English source texts, not the translations.
    return keyTable;
}

QString helpText()
{
    QString keys;
    // Each row is translated first and escaped after, so a translation containing '<' still shows
    // as text; nowrap keeps the key names on one line.
    for (const KeyHelp& k : keyTable)
        keys += QStringLiteral("<tr><td nowrap><b>%1</b></td><td>%2</td></tr>")
                    .arg(tr(k.keys).toHtmlEscaped(), tr(k.does).toHtmlEscaped());
    // The placeholders are filled in a single arg() pass, so a '%' inside an inserted text is
    // never substituted again; the worksheet paragraph is translated but not escaped, so its <i>
    // tags stay markup.
    return QStringLiteral("<h3>%1 %2</h3><p>%3</p><p>%4</p><p><b>%5</b></p>"
                          "<table cellspacing=\"2\" cellpadding=\"2\">%6</table>%7<p>%8</p>")
        .arg(escaped(applicationTitle), escaped(programVersion),
             tr(QT_TRANSLATE_NOOP("help", "A music-theory tutor for beginners of any age: lesson pages on note values "
                                          "and beats, the treble and bass staffs, the keys of the keyboard, chords and "
                                          "the major scale, and worksheets to fill in, check against their answer keys "
                                          "and print.")),
             // The tab and button keep the names the pages show them by.
             tr(QT_TRANSLATE_NOOP("help", "On a worksheet, type the answers or tick the boxes, select the <i>Answers</i> "
                                          "tab to check them, or press Ctrl+Return to have the sheet checked and each "
                                          "mistake explained, and press <i>Print</i> to print the sheet.")),
             tr(QT_TRANSLATE_NOOP("help", "Keys")), keys,
             statusLine() ? QStringLiteral("<p>%1</p>").arg(statusLine()().toHtmlEscaped()) : QString(),
             tr(QT_TRANSLATE_NOOP("help", "Free to copy and share: licensed under the GNU General Public License, "
                                          "version 3 or (at your option) any later version.")));
}

QMessageBox* showHelpBox(QWidget* window)
{
    // The name lets a later F1 find the box this window already has.
    static const QString name = QStringLiteral("helpBox");
    // Only a box parented directly to this window counts, so each window keeps its own help box.
    auto* box = window->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
    if (!box) {
        // The title is translated as "%1 Help" and then gets the program title; parenting the box
        // to the window keeps it over that window and lets findChild find it again.
        box = new QMessageBox(QMessageBox::NoIcon, tr(QT_TRANSLATE_NOOP("help", "%1 Help")).arg(QString::fromUtf8(applicationTitle)),
                              helpText(), QMessageBox::Ok, window);
        box->setObjectName(name);
        // Without RichText the table and tags would show as raw text.
        box->setTextFormat(Qt::RichText);
        box->setIconPixmap(QIcon(QStringLiteral(":/assets/icon.png")).pixmap(32, 32));
        // Closing deletes the box, so the next F1 finds none and builds a new one with the current
        // text.
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Wide enough for the key table's rows to fit on one line each.
        if (auto* text = box->findChild<QWidget*>(QStringLiteral("qt_msgbox_label")))
            text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 78);
        // Not modal, so the learner can keep working in the window while the help stays open.
        box->setModal(false);
    } else {
        box->setText(helpText());  // the status line may have changed
    }
    // Showing, raising and activating brings the box to the front, whether it is new or already
    // open behind other windows.
    box->show();
    box->raise();
    box->activateWindow();
    // The pointer is valid only until the box is closed, because closing deletes it.
    return box;
}

}  // namespace ui

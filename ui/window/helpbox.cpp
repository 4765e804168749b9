// Corvalle Lyrabel — the help box.
#include "ui/window/helpbox.h"

#include "ui/window/errorbox.h"
#include "ui/version.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

namespace ui {

namespace {

// The keys a learner can use. A key added to the windows gets its row here.
constexpr KeyHelp keyTable[] = {
    // keys                               what they do
    {"Alt+W, Alt+underlined letter",      "The tab whose letter is underlined (W: Welcome)"},
    {"Left, Right, Up, Down",             "On a row of tabs: the tab beside"},
    {"Ctrl+Tab, Ctrl+Shift+Tab",          "Next or previous page of the tabs in use"},
    {"Ctrl+PageDown, Ctrl+PageUp",        "Next or previous page of the tabs in use"},
    {"Tab, Shift+Tab",                    "Next or previous box, button or row of tabs"},
    {"Enter",                             "Press the button in use, or the OK button"},
    {"Space",                             "Press the button in use, tick or untick a box"},
    {"Alt+R",                             "On the Welcome page: A Reason to Sing"},
    {"Print button",                      "Print the worksheet as it shows, on the default printer"},
    {"Ctrl+P",                            "In a worksheet window: the print preview"},
    {"Ctrl+Return",                       "In a worksheet: check the answers on the sheet that shows"},
    {"F8, Shift+F8",                      "After a check: the next or previous answer to look at again"},
    {"Esc",                               "After a check: take the marks away"},
    {"F9",                                "Progress: sheets started and scores, printable"},
    {"Right-click, Ctrl+Z",               "In a worksheet: start the sheet over; undo that"},
    {"Ctrl+N",                            "In a worksheet: a new practice sheet in place of the sheet that shows"},
    {"Ctrl+Shift+N",                      "After Ctrl+N: the book's own sheet back, with what you typed on it"},
    {"F1",                                "This help"},
    {"Mouse press on a key or note",      "Hear it, for as long as the button is held"},
    {"Ctrl+H",                            "Hear the chord typed in a chord box, the keys ticked in a scale row, "
                                          "a beat box's note, or a lesson page's first example"},
    {"Ctrl+Shift+H",                      "Hear the right chord or scale, or a lesson page's second example"},
    {"Ctrl+M",                            "Sound off or on again"},
};

std::function<QString()>& statusLine()
{
    static std::function<QString()> line;
    return line;
}

QString escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

}  // namespace

void setHelpStatus(std::function<QString()> status)
{
    statusLine() = std::move(status);
}

std::span<const KeyHelp> helpKeys()
{
    return keyTable;
}

QString helpText()
{
    QString keys;
    for (const KeyHelp& k : keyTable)
        keys += QStringLiteral("<tr><td nowrap><b>%1</b></td><td>%2</td></tr>").arg(escaped(k.keys), escaped(k.does));
    return QStringLiteral(
               "<h3>%1 %2</h3>"
               "<p>A music-theory tutor for beginners of any age: lesson pages on note values and beats, "
               "the treble and bass staffs, the keys of the keyboard, chords and the major scale, "
               "and worksheets to fill in, check against their answer keys and print.</p>"
               "<p>On a worksheet, type the answers or tick the boxes, select the <i>Answers</i> tab "
               "to check them, or press Ctrl+Return to have the sheet checked and each mistake explained, "
               "and press <i>Print</i> to print the sheet.</p>"
               "<p><b>Keys</b></p>"
               "<table cellspacing=\"2\" cellpadding=\"2\">%3</table>%4"
               "<p>Free to copy and share: licensed under the GNU General Public License, "
               "version 3 or (at your option) any later version.</p>")
        .arg(escaped(applicationTitle), escaped(programVersion), keys,
             statusLine() ? QStringLiteral("<p>%1</p>").arg(statusLine()().toHtmlEscaped()) : QString());
}

QMessageBox* showHelpBox(QWidget* window)
{
    static const QString name = QStringLiteral("helpBox");
    auto* box = window->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("%1 Help").arg(QString::fromUtf8(applicationTitle)),
                              helpText(), QMessageBox::Ok, window);
        box->setObjectName(name);
        box->setTextFormat(Qt::RichText);
        box->setIconPixmap(QIcon(QStringLiteral(":/assets/icon.png")).pixmap(32, 32));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Wide enough for the key table's rows to fit on one line each.
        if (auto* text = box->findChild<QWidget*>(QStringLiteral("qt_msgbox_label")))
            text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 78);
        box->setModal(false);
    } else {
        box->setText(helpText());  // the status line may have changed
    }
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

}  // namespace ui

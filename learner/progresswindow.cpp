// Corvalle Lyrabel — the Progress window.
#include "learner/progresswindow.h"

#include "ui/print/printroom.h"
#include "ui/window/errorbox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <exception>

namespace learner {

// The report callback is kept and called again on every refresh, so the view and html_ always show
// the report as it stood at the last showing, preview or refresh call.
ProgressWindow::ProgressWindow(std::function<QString()> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report))
{
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("progressName"));
    name_->setMaxLength(200);
    name_->setAccessibleName(tr("Name"));
    form->addRow(tr("&Name:"), name_);
    layout->addLayout(form);
    // textEdited is emitted only for the user's own typing, not for setText, so a name set through
    // setName does not come back out as nameEdited.
    connect(name_, &QLineEdit::textEdited, this, &ProgressWindow::nameEdited);
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("progressReport"));
    view_->setAccessibleName(QStringLiteral("Progress report"));
    layout->addWidget(view_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("progressPrint"));
    QPushButton* save = buttons->addButton(tr("Save for my &teacher…"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("progressSaveForTeacher"));
    connect(save, &QPushButton::clicked, this, &ProgressWindow::saveForTeacher);
    // This default opens a save dialog; setAskPath replaces it. An empty answer means the learner
    // cancelled, and saveForTeacher then stops.
    askPath_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("Save for my teacher"), suggested,
                                            tr("Progress files (*.json)"));
    };
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(print, &QPushButton::clicked, this, &ProgressWindow::printPreview);
    // The Close button has the reject role, so clicking it emits rejected, which closes the
    // window.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    resize(720, 560);
}

void ProgressWindow::refresh()
{
    // The HTML is also kept in html_ so that print() lays out exactly what the view shows.
    html_ = report_();
    view_->setHtml(html_);
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    // Refreshing before the base handler runs means each showing brings in checks made while the
    // window was hidden.
    refresh();
    QWidget::showEvent(event);
}

void ProgressWindow::printPreview()
{
    // Refreshed first so the preview and the printed pages match the current work, not the last
    // showing.
    refresh();
    try {
        ui::printRoom().previewDocument(this, QStringLiteral("progressPreview"), QStringLiteral("Corvalle Lyrabel progress"),
                                        [this](QPagedPaintDevice* printer) { print(printer); });
    } catch (const std::exception& e) {
        // An exception from the print room is reported here instead of leaving the slot.
        ui::reportError(this, QString::fromUtf8(e.what()));
    }
}

void ProgressWindow::setName(const QString& name)
{
    // The comparison skips setText when the text is already equal, so the field's cursor and undo
    // history are left alone.
    if (name_->text() != name)
        name_->setText(name);
}

QString ProgressWindow::name() const { return name_->text(); }

void ProgressWindow::saveForTeacher()
{
    // With no save callback set, the button does nothing.
    if (!saveCopy_)
        return;
    const QString who = name_->text().trimmed();
    // A file name from the learner's name, without characters file systems refuse.
    QString base = who.isEmpty() ? tr("progress") : tr("%1 progress").arg(who);
    // For example, a learner named "A/B" gets the suggested name "A_B progress.json" in the home
    // folder.
    base.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    const QString path = askPath_(QDir::home().filePath(base + QStringLiteral(".json")));
    if (path.isEmpty())
        return;
    // The callback returns an empty string on success; any other text is shown with the chosen
    // path.
    const QString error = saveCopy_(path);
    if (!error.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("Your progress could not be saved in %1: %2").arg(QDir::toNativeSeparators(path), error));
}

void ProgressWindow::print(QPagedPaintDevice* printer)
{
    // A new document is built from html_ on each call, so printing does not depend on the view's
    // state.
    QTextDocument doc;
    doc.setHtml(html_);
    doc.print(printer);
}

}  // namespace learner

// Corvalle Lyrabel — the Progress window.
#include "learner/progresswindow.h"

#include <QDialogButtonBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace learner {

ProgressWindow::ProgressWindow(std::function<QString()> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report))
{
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QStringLiteral("Progress"));
    auto* layout = new QVBoxLayout(this);
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("progressReport"));
    view_->setAccessibleName(QStringLiteral("Progress report"));
    layout->addWidget(view_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("progressPrint"));
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    connect(print, &QPushButton::clicked, this, &ProgressWindow::printPreview);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    resize(720, 560);
}

void ProgressWindow::refresh()
{
    html_ = report_();
    view_->setHtml(html_);
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    refresh();
    QWidget::showEvent(event);
}

void ProgressWindow::printPreview()
{
    refresh();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Corvalle Lyrabel progress"));
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("progressPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &ProgressWindow::print);
    dialog.exec();
}

void ProgressWindow::print(QPrinter* printer)
{
    QTextDocument doc;
    doc.setHtml(html_);
    doc.print(printer);
}

}  // namespace learner

// Corvalle Lyrabel — the Progress window.
#include "learner/progresswindow.h"

#include "ui/print/printroom.h"
#include "ui/window/errorbox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <exception>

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
    try {
        ui::printRoom().previewDocument(this, QStringLiteral("progressPreview"), QStringLiteral("Corvalle Lyrabel progress"),
                                        [this](QPagedPaintDevice* printer) { print(printer); });
    } catch (const std::exception& e) {
        ui::reportError(this, QString::fromUtf8(e.what()));
    }
}

void ProgressWindow::print(QPagedPaintDevice* printer)
{
    QTextDocument doc;
    doc.setHtml(html_);
    doc.print(printer);
}

}  // namespace learner

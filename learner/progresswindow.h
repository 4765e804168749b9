// Corvalle Lyrabel — the Progress window: a standard window beside the
// pages, listing the twelve worksheets' sheets and scores, printable.
#pragma once

#include <QWidget>

#include <functional>

class QPagedPaintDevice;
class QTextBrowser;

namespace learner {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    // `report` gives the report's HTML each time it is shown or refreshed.
    explicit ProgressWindow(std::function<QString()> report, QWidget* parent = nullptr);
    void refresh();
    QString html() const { return html_; }
    // The standard print preview, which prints or saves a PDF (the print
    // room's; a room that cannot be loaded is reported in the error box).
    void printPreview();
    // The report on `printer`'s pages (what the preview shows and prints).
    void print(QPagedPaintDevice* printer);

protected:
    void showEvent(QShowEvent*) override;

private:
    std::function<QString()> report_;
    QTextBrowser* view_;
    QString html_;
};

}  // namespace learner

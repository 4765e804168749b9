// Corvalle Lyrabel — the Progress window: a standard window beside the
// pages, listing the twelve worksheets' sheets and scores, printable.
#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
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

    // The learner's name as the "Name" field shows it; nameEdited() when they change it.
    void setName(const QString& name);
    QString name() const;
    // "Save for my teacher…": asks for a file (`askPath`, a standard file
    // dialog unless a test answers), then `save` writes it and returns an
    // empty string or what went wrong, which is said in a message box.
    void setSaveCopy(std::function<QString(const QString& path)> save) { saveCopy_ = std::move(save); }
    void setAskPath(std::function<QString(const QString& suggested)> askPath) { askPath_ = std::move(askPath); }
    void saveForTeacher();

signals:
    void nameEdited(const QString& name);

protected:
    void showEvent(QShowEvent*) override;

private:
    std::function<QString()> report_;
    QTextBrowser* view_;
    QLineEdit* name_;
    QString html_;
    std::function<QString(const QString&)> saveCopy_;
    std::function<QString(const QString&)> askPath_;
};

}  // namespace learner

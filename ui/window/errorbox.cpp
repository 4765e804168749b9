// Corvalle Lyrabel — the error box.
#include "ui/window/errorbox.h"

#include <QMessageBox>

namespace ui {

namespace {
// Empty until setErrorWatcher sets it; reportError calls it only when it is set.
std::function<void(const QString&)> watcher;
bool boxShown = true;
}  // namespace

QString withPeriod(const QString& text)
{
    // An empty text stays empty; "Saved" ends in 'd', whose code is above '.', so it becomes
    // "Saved.", while "Done!" is unchanged because '!' lies below '.'.
    if (!text.isEmpty() && text.back().unicode() > u'.')
        return text + u'.';
    return text;
}

void reportError(QWidget* parent, const QString& text)
{
    const QString shown = withPeriod(text);
    // The watcher gets the same text the box shows, before the box, and even when the box is
    // turned off.
    if (watcher)
        watcher(shown);
    if (!boxShown)
        return;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(applicationTitle), shown, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorBox"));
    box.exec();
}

void setErrorWatcher(std::function<void(const QString&)> w, bool showBox)
{
    watcher = std::move(w);
    boxShown = showBox;
}

}  // namespace ui

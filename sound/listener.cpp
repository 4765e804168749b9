// Corvalle Lyrabel — the sound room's ears on the windows.
#include "sound/listener.h"

#include "sound/hear.h"
#include "sound/sound.h"
#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace sound {

Listener::Listener(Sound& sound) : sound_(sound) {}

Listener::~Listener()
{
    if (installed_ && qApp) qApp->removeEventFilter(this);
}

void Listener::attach(ui::PageWindow* window, const meaning::Meanings& meanings)
{
    windows_[window] = &meanings;
    if (installed_) return;
    installed_ = true;
    // One filter for every window: it sees presses on canvases built later
    // (pages are built lazily) and keys before a field takes them.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) sound_.silence();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { sound_.silence(); });
}

ui::PageWindow* Listener::attachedWindowOf(QObject* o) const
{
    if (!o->isWidgetType()) return nullptr;
    auto* top = qobject_cast<ui::PageWindow*>(static_cast<QWidget*>(o)->window());
    return top && windows_.count(top) ? top : nullptr;
}

bool Listener::pressed(ui::PageWindow& window, ui::Canvas& canvas, QPoint at, Qt::KeyboardModifiers mods)
{
    // Read afresh at every press: what the window means changes with its
    // sheets, and reading it is a short walk over one canvas's account.
    const Spots spots = spotsOn(meaningOf(*windows_.at(&window), window), window, canvas);
    const QPoint content = at - canvas.contentShift();
    if (playOnPress(sound_, spots, content, mods)) return true;
    const Hotspot* hit = hotspotAt(spots.hotspots, content);
    if (!hit) return false;
    sound_.press(hit->pitch);
    return true;
}

bool Listener::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {  // a quick second press sounds again
        auto* me = static_cast<QMouseEvent*>(event);
        auto* canvas = qobject_cast<ui::Canvas*>(watched);
        if (me->button() != Qt::LeftButton || !canvas) break;
        if (ui::PageWindow* w = attachedWindowOf(watched)) pressed(*w, *canvas, me->position().toPoint(), me->modifiers());
        break;  // the press goes on as before
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) sound_.release();
        break;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        ui::PageWindow* w = attachedWindowOf(watched);
        if (!w || ke->isAutoRepeat()) {
            if (w && ke->isAutoRepeat() && (ke->modifiers() & Qt::ControlModifier) &&
                (ke->key() == Qt::Key_M || ke->key() == Qt::Key_H))
                return true;  // held down: once is enough
            break;
        }
        const auto mods = ke->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (ke->key() == Qt::Key_M && mods == Qt::ControlModifier) {
            sound_.setMuted(!sound_.muted());
            return true;
        }
        if (ke->key() == Qt::Key_H && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)))
            return hear(*w, static_cast<QWidget*>(watched), mods & Qt::ShiftModifier);
        break;
    }
    case QEvent::Hide:
    case QEvent::Close:
        if (auto* w = qobject_cast<ui::PageWindow*>(watched); w && windows_.count(w)) sound_.silence();
        break;
    default: break;
    }
    return false;
}

bool Listener::hear(ui::PageWindow& window, QWidget* focus, bool right)
{
    return playFocused(sound_, meaningOf(*windows_.at(&window), window), window, focus, right);
}

}  // namespace sound

// Corvalle Lyrabel — what each live window means now.
#include "meaning/meanings.h"

#include "ui/widgets/widgets.h"
#include "ui/window/pagewindow.h"

namespace meaning {

Meanings::Meanings(QObject* parent) : QObject(parent) {}

Meanings::~Meanings() = default;

void Meanings::set(ui::PageWindow* window, WindowMeaning meaning, int sheet)
{
    if (!window)
        return;
    if (!meanings_.count(window))
        connect(window, &QObject::destroyed, this, [this, window] { meanings_.erase(window); });
    meanings_[window] = std::move(meaning);
    emit changed(window, sheet);
}

const WindowMeaning* Meanings::of(const ui::PageWindow* window) const
{
    const auto it = meanings_.find(window);
    return it == meanings_.end() ? nullptr : &it->second;
}

namespace {

// The index of `page` among the pages of a notebook that lies on the window itself; -1 if none.
int pageOfWindow(const QWidget* page, const ui::PageWindow* window)
{
    const auto* nb = page->parentWidget() ? qobject_cast<const ui::Notebook*>(page->parentWidget()) : nullptr;
    if (!nb || nb->parentWidget() != window)
        return -1;
    for (int i = 0; i < nb->pageCount(); ++i)
        if (nb->page(i) == page)
            return i;
    return -1;
}

}  // namespace

std::optional<Surface> Meanings::surfaceOf(const ui::Canvas& canvas)
{
    const auto* window = qobject_cast<const ui::PageWindow*>(canvas.window());
    if (!window)
        return std::nullopt;
    if (&canvas == window)
        return Surface{};
    if (const int page = pageOfWindow(&canvas, window); page >= 0)
        return Surface{page, {}};
    // A panel: named, on the window or on one of its pages.
    const QWidget* holder = canvas.parentWidget();
    if (canvas.objectName().isEmpty() || !holder || qobject_cast<const ui::Notebook*>(holder))
        return std::nullopt;
    const int page = holder == window ? -1 : pageOfWindow(holder, window);
    if (holder != window && page < 0)
        return std::nullopt;
    return Surface{page, canvas.objectName().toStdString()};
}

}  // namespace meaning

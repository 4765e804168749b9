// Corvalle Lyrabel — what each live window means now: the account its
// declaration gave (diagrams/meaning.h), replaced whenever the window's
// elements are (a practice sheet drawn, the book's sheet back). Sound,
// checking and practice read it here.
#pragma once

#include "diagrams/meaning.h"

#include <QObject>

#include <map>
#include <optional>

namespace ui { class Canvas; class PageWindow; }

namespace meaning {

class Meanings : public QObject {
    Q_OBJECT
public:
    explicit Meanings(QObject* parent = nullptr);
    ~Meanings() override;

    // What `window` means from now on; `sheet` (from 1) names the one sheet
    // whose content changed, 0 the whole window.
    void set(ui::PageWindow* window, WindowMeaning meaning, int sheet = 0);
    // nullptr for a window nobody declared.
    const WindowMeaning* of(const ui::PageWindow* window) const;

    // The surface a canvas is in its window: the window itself, a page of the
    // window's own notebook, or a named panel on either. None for anything
    // else (an answer key's pages).
    static std::optional<Surface> surfaceOf(const ui::Canvas& canvas);

signals:
    void changed(ui::PageWindow* window, int sheet);

private:
    std::map<const ui::PageWindow*, WindowMeaning> meanings_;
};

}  // namespace meaning

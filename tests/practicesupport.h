// Corvalle Lyrabel — what the practice-sheet tests share: the windows with
// every room attached as the program attaches them, and their pictures.
#pragma once

#include "app/capabilities.h"
#include "app/windowset.h"
#include "checking/checking.h"
#include "practising/practising.h"
#include "ui/widgets/notebook.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace testing {

struct Program {
    std::unique_ptr<app::WindowSet> set;
    practising::Practising* practice = nullptr;
    checking::Checking* checker = nullptr;
};

// The windows with every room attached as the program attaches them (a
// guest run keeps nothing; otherwise the test's own data folder is used).
inline Program start(bool guest = true)
{
    Program p;
    p.set = std::make_unique<app::WindowSet>();
    app::CapabilityOptions options;
    options.fresh = guest;
    app::attachCapabilities(*p.set, options);
    p.practice = p.set->lessonBook()->findChild<practising::Practising*>(QStringLiteral("practising"));
    p.checker = p.set->lessonBook()->findChild<checking::Checking*>(QStringLiteral("checking"));
    return p;
}

inline QImage picture(ui::PageWindow* w)
{
    QImage image(w->clientExtent(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    w->renderClient(&painter, QPoint(0, 0));
    return image;
}

inline void showSheet(ui::PageWindow* w, int sheet)
{
    if (auto* nb = w->findChild<ui::Notebook*>(QStringLiteral("Sheets")))
        nb->select(sheet - 1);
}

}  // namespace testing

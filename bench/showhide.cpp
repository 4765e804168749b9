// Corvalle Lyrabel — show/hide probe for bench/showhide.sh: shows and hides
// one worksheet window CYCLES times (the way the lesson book's button and the
// window's close box do) and prints the heap it kept per cycle.
//
//   bench-showhide [CYCLES] [INSTANCE]
//
// Prints: instance cycles heap-KiB-before heap-KiB-after KiB-per-cycle rss-KiB
#include "app/windowset.h"
#include "ui/paint/fonts.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

double heapKiB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024.0;
}

long rssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    const char* instance = argc > 2 ? argv[2] : "mcmc";
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ui::installFonts();
    app::WindowSet set;
    set.lessonBook()->showWindow();
    ui::PageWindow* w = set.window(instance);
    if (!w)
        return 2;
    // Warm up: first showing builds and caches what every later one reuses.
    for (int i = 0; i < 200; ++i) {
        w->showWindow();
        QApplication::processEvents();
        w->close();
        QApplication::processEvents();
    }
    const double before = heapKiB();
    for (int i = 0; i < cycles; ++i) {
        w->showWindow();
        QApplication::processEvents();
        w->close();
        QApplication::processEvents();
    }
    const double after = heapKiB();
    std::printf("%s %d %.0f %.0f %.4f %ld\n", instance, cycles, before, after, (after - before) / cycles, rssKiB());
    return 0;
}

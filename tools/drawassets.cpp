// Corvalle Lyrabel — redraws the program's pictures.
//
// Usage: draw-assets OUTDIR
//   Writes icon.png, okglyph.png, mascot.png, face.png, grandstaff.png,
//   grandstaff34.png, restis.png, restis8.png and restis16.png into OUTDIR,
//   and their @2x and @3x variants (all but the icon).
//   Run it on assets/ after changing the drawing code (assetpictures.cpp) and
//   commit the PNGs with the change; test_pictures compares the two.
// Usage: draw-assets --desktop-icons OUTDIR
//   Writes the desktop icons 16.png ... 256.png into OUTDIR (packaging/icons/);
//   test_icons compares them.
#include "assetpictures.h"

#include <QDir>

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    const bool icons = argc == 3 && std::strcmp(argv[1], "--desktop-icons") == 0;
    if (argc != 2 && !icons) {
        std::fprintf(stderr, "usage: %s OUTDIR\n       %s --desktop-icons OUTDIR\n", argv[0], argv[0]);
        return 2;
    }
    const char* dir = argv[argc - 1];
    const QDir out(QString::fromLocal8Bit(dir));
    if (!out.exists()) {
        std::fprintf(stderr, "%s: no such directory\n", dir);
        return 1;
    }
    int failures = 0;
    std::vector<assets::Picture> pictures = icons ? assets::desktopIcons() : assets::allPictures();
    if (!icons)
        for (assets::Picture& scaled : assets::scaledPictures())
            pictures.push_back(std::move(scaled));
    for (const assets::Picture& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.file));
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

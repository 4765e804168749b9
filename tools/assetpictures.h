// Corvalle Lyrabel — the program's pictures, drawn in code so that they can be
// redrawn and checked; the PNGs kept in assets/ are this code's output.
#pragma once

#include <QImage>

#include <vector>

namespace assets {

// `scale` draws the same picture with that many pixels per picture pixel, for
// screens and printers of higher resolution (the @2x and @3x variants).
QImage drawIcon();                                            // icon.png, 32×32, 16 colours
QImage drawOkGlyph();                                         // okglyph.png, 18×18, transparent ground
QImage drawOkGlyph(int scale);                                //   each pixel repeated (pixel art)
QImage drawMascot(int scale = 1);                             // mascot.png, 159×232, on purple
QImage drawFace(int scale = 1);                               // face.png, 100×100, 16 colours
QImage drawGrandStaff(bool withTimeSignature, int scale = 1); // grandstaff(34).png, 343×114, black on white
QImage drawQuarterRest(int scale = 1);                        // restis.png, 20×42, black on white
QImage drawEighthRest(int scale = 1);                         // restis8.png, 25×49, black on white
QImage drawSixteenthRest(int scale = 1);                      // restis16.png, 29×55, black on white

struct Picture {
    const char* file;  // name under assets/
    QImage image;
};

// Every picture with the file it is kept in.
std::vector<Picture> allPictures();

// The @2x and @3x variants (NAME@2x.png, NAME@3x.png) of the pictures that
// pages paint: everything but the program icon.
std::vector<Picture> scaledPictures();

}  // namespace assets

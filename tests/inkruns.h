// Corvalle Lyrabel — where letters stand on a picture of a word, for the
// letter-spacing test and benchmark: the picture's inked columns in runs.
#pragma once

#include <QImage>

#include <utility>
#include <vector>

namespace testing {

// Ink runs along x: [first, last] columns holding a dark pixel, split at empty columns.
inline std::vector<std::pair<int, int>> inkRuns(const QImage& img)
{
    std::vector<std::pair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= img.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < img.width() && y < img.height() && !ink; ++y)
            ink = qGray(img.pixel(x, y)) < 128;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            runs.push_back({start, x - 1});
            start = -1;
        }
    }
    return runs;
}

}  // namespace testing

// Corvalle Lyrabel — `--print-worksheets`: every worksheet sheet as one print
// job or one PDF, offscreen, with no window shown.
//
//   corvalle-lyrabel --print-worksheets [--practice N [--seed S]] [--answers]
//                    [--printer NAME | --pdf FILE]
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class QCommandLineParser;

namespace app {

// What the command line asks the booklet for.
struct BookletRequest {
    bool wanted = false;   // --print-worksheets was given
    bool answers = false;  // every answer key uncovered
    QString printer;       // a printer by name; empty: the default one
    QString pdf;           // a PDF file instead of a printer
    int practiceSets = 0;  // --practice N: N sets of new sheets instead of the book's
    std::optional<std::uint64_t> seed;  // --seed S: the sets' seed; none: one is chosen
    QString language;      // --language: a code the program has; empty: the desktop's
};

// The most sets one --practice prints.
inline constexpr int maxPracticeSets = 100;

// Adds --print-worksheets, --practice, --seed, --answers, --printer and --pdf to the program's parser.
void addBookletOptions(QCommandLineParser& parser);

// Fills `request` from the parsed options. Returns a usage error (--printer
// with --pdf, an option without --print-worksheets, --practice not a whole
// number from 1 to 100, --seed not a whole number from 0 to 2^53 - 1 or
// without --practice), else an empty string.
QString readBookletOptions(const QCommandLineParser& parser, BookletRequest& request);

// Prints the booklet, before any QApplication exists: picks the offscreen
// platform, builds the windows in their starting state and prints every
// sheet as one job. Returns the exit code: 0 printed, 1 the printer or the
// file failed (the message on standard error). Part of the print module:
// the program reaches it through ui::printRoom().printFromCommandLine().
int runBooklet(const BookletRequest& request, int& argc, char** argv);

}  // namespace app

// Corvalle Lyrabel — `--print-worksheets`: every worksheet sheet as one print
// job or one PDF, offscreen, with no window shown.
//
//   corvalle-lyrabel --print-worksheets [--answers] [--printer NAME | --pdf FILE]
#pragma once

#include <QString>

class QCommandLineParser;

namespace app {

// What the command line asks the booklet for.
struct BookletRequest {
    bool wanted = false;   // --print-worksheets was given
    bool answers = false;  // every answer key uncovered
    QString printer;       // a printer by name; empty: the default one
    QString pdf;           // a PDF file instead of a printer
};

// Adds --print-worksheets, --answers, --printer and --pdf to the program's parser.
void addBookletOptions(QCommandLineParser& parser);

// Fills `request` from the parsed options. Returns a usage error (--printer
// with --pdf, an option without --print-worksheets), else an empty string.
QString readBookletOptions(const QCommandLineParser& parser, BookletRequest& request);

// Prints the booklet, before any QApplication exists: picks the offscreen
// platform, builds the windows in their starting state and prints every
// sheet as one job. Returns the exit code: 0 printed, 1 the printer or the
// file failed (the message on standard error).
int runBooklet(const BookletRequest& request, int& argc, char** argv);

}  // namespace app

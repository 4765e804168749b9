// Corvalle Lyrabel — the program's command line, read before any window or
// display exists, so that --help and --version work without a screen.
#pragma once

#include "app/printworksheets.h"

#include <QString>
#include <QStringList>

namespace app {

// What the command line asks for. An option that changes how the program
// runs adds its values here and is declared and read in commandline.cpp.
struct CommandLine {
    enum class Outcome { StartProgram, ShowHelp, ShowVersion, Refuse };
    Outcome outcome = Outcome::StartProgram;
    QString text;        // printed for every outcome but StartProgram
    int exitStatus = 0;  // 0 for help and version, 2 for a refused command line
    BookletRequest booklet;  // --print-worksheets and its options
    bool fresh = false;      // --fresh: a guest run, the kept work neither read nor written
    QString language;        // --language: a code the program has ("de"); empty: the desktop's
};

// Reads the arguments (the program's name first, as in argv). Qt's own
// options (-platform, -style, -display, ...) pass through to QApplication.
CommandLine readCommandLine(const QStringList& arguments);

// Prints the text of a help, version or refusal outcome: help and version on
// standard output, a refusal on standard error.
void printOutcome(const CommandLine& line);

}  // namespace app

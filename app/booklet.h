// Corvalle Lyrabel — `--print-worksheets`: every worksheet sheet as one print
// job or one PDF, offscreen, with no window shown.
//
//   corvalle-lyrabel --print-worksheets [--answers] [--printer NAME | --pdf FILE]
#pragma once

class QCommandLineParser;

namespace app {

// Adds --print-worksheets, --answers, --printer and --pdf to the program's parser.
void addBookletOptions(QCommandLineParser& parser);

// Whether the parsed command line asks for the booklet (or for one of its
// options, which then is a usage error).
bool bookletRequested(const QCommandLineParser& parser);

// Runs the booklet with the parsed options, before any QApplication exists:
// picks the offscreen platform, builds the windows in their starting state
// and prints. Returns the exit code: 0 printed, 1 the printer or file failed,
// 2 a usage error (checked before anything else).
int runBooklet(const QCommandLineParser& parser, int& argc, char** argv);

}  // namespace app

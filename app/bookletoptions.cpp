// Corvalle Lyrabel — the booklet's command-line options, read by the program
// itself; the booklet is printed by the print module (printworksheets.cpp).
#include "app/printworksheets.h"

#include "workpages/practice.h"

#include <QCommandLineParser>

namespace app {

namespace {

// The options are file-scope objects so that addBookletOptions and readBookletOptions ask the
// parser about the very same instances.
const QCommandLineOption printWorksheets(QStringLiteral("print-worksheets"),
    QStringLiteral("Print every worksheet sheet (all 24) as one job, in the lesson book's order, and quit. No window is shown."));
const QCommandLineOption answers(QStringLiteral("answers"),
    QStringLiteral("With --print-worksheets: every answer key uncovered (the teacher's copy)."));
const QCommandLineOption printer(QStringLiteral("printer"),
    QStringLiteral("With --print-worksheets: print on this printer instead of the default one."), QStringLiteral("name"));
const QCommandLineOption pdf(QStringLiteral("pdf"),
    QStringLiteral("With --print-worksheets: write a PDF file instead of printing."), QStringLiteral("file"));
const QCommandLineOption practice(QStringLiteral("practice"),
    QStringLiteral("With --print-worksheets: print N sets of new practice sheets (24 pages each, 1 to 100 sets) "
                   "instead of the book's sheets."), QStringLiteral("N"));
const QCommandLineOption seed(QStringLiteral("seed"),
    QStringLiteral("With --practice: the seed the sets are drawn from; the same seed prints the same sets. "
                   "Without it a seed is chosen and told on standard error."), QStringLiteral("S"));

}  // namespace

void addBookletOptions(QCommandLineParser& parser)
{
    // QCommandLineParser lists options in --help in the order they are added, so this list sets
    // the order the booklet's options are shown in.
    parser.addOptions({printWorksheets, practice, seed, answers, printer, pdf});
}

// Returns an empty string when the line makes sense, else the refusal text; request.wanted is set
// only once every check below has passed.
QString readBookletOptions(const QCommandLineParser& parser, BookletRequest& request)
{
    // Without --print-worksheets, a companion option on its own is a usage error, so a stray --pdf
    // cannot quietly start the interactive program; otherwise the request is left untouched.
    if (!parser.isSet(printWorksheets)) {
        if (parser.isSet(answers) || parser.isSet(printer) || parser.isSet(pdf) || parser.isSet(practice) ||
            parser.isSet(seed))
            return QStringLiteral("--practice, --seed, --answers, --printer and --pdf go with --print-worksheets");
        return {};
    }
    // The two destinations exclude each other: a job goes either to a printer or into one PDF.
    if (parser.isSet(printer) && parser.isSet(pdf))
        return QStringLiteral("--printer and --pdf cannot be used together");
    if (parser.isSet(practice)) {
        bool whole = false;
        // toInt reports failure for text that is not a whole number or does not fit an int, e.g.
        // "3" gives 3, while "3x" or "" leave whole false; "0" converts but fails the range test.
        const int sets = parser.value(practice).toInt(&whole);
        if (!whole || sets < 1 || sets > maxPracticeSets)
            return QStringLiteral("--practice takes a number of sets from 1 to %1, not \"%2\"")
                .arg(maxPracticeSets).arg(parser.value(practice));
        request.practiceSets = sets;
    }
    if (parser.isSet(seed)) {
        // A seed only chooses how practice sheets are drawn, so it is refused without --practice.
        if (!parser.isSet(practice))
            return QStringLiteral("--seed goes with --practice");
        bool whole = false;
        const QString text = parser.value(seed);
        const qulonglong value = text.toULongLong(&whole);
        // A leading '+' is refused by its own test, apart from the conversion's check; the upper
        // bound keeps every seed within what the practice generator takes.
        if (!whole || text.startsWith(u'+') || value > workpages::largestSeed)
            return QStringLiteral("--seed takes a whole number from 0 to %1, not \"%2\"")
                .arg(workpages::largestSeed).arg(text);
        request.seed = value;
    }
    // Set last, so a refused line never reaches here with wanted true.
    request.wanted = true;
    request.answers = parser.isSet(answers);
    // value() gives an empty string for an option not given; runBooklet reads an empty printer as
    // the default printer and an empty pdf as no PDF.
    request.printer = parser.value(printer);
    request.pdf = parser.value(pdf);
    return {};
}

}  // namespace app

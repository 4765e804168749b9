// Corvalle Lyrabel — the program's command line.
//
// Sections: Qt's own options · the program's options · reading · printing
//
// The line is read before QApplication exists: --help and --version must work
// on a machine with no display, and a refused line must not open a window.
#include "commandline.h"

#include "diagrams/naming.h"
#include "ui/window/errorbox.h"
#include "ui/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace app {
namespace {

// ------------------------------------------------------ Qt's own options

// Options QApplication itself reads (written -platform or --platform); they
// are accepted, left out of --help, and left in argv for QApplication.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    // name                takes a value
    {"platform",           true},
    {"platformpluginpath", true},
    {"platformtheme",      true},
    {"plugin",             true},
    {"qwindowgeometry",    true},
    {"qwindowicon",        true},
    {"qwindowtitle",       true},
    {"session",            true},
    {"display",            true},
    {"geometry",           true},
    {"name",               true},
    {"style",              true},
    {"stylesheet",         true},
    {"reverse",            false},
    {"widgetcount",        false},
    {"nograb",             false},
    {"dograb",             false},
    {"sync",               false},
};

void declareQtOptions(QCommandLineParser& parser)
{
    for (const QtOption& q : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(q.name));
        if (q.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// -------------------------------------------------- the program's options

// The program's own options. To add one: declare it in ProgramOptions and
// addProgramOptions, give CommandLine a field for its value, read it in
// readProgramOptions, and refuse bad combinations there.
struct ProgramOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
    QCommandLineOption fresh{QStringLiteral("fresh"),
                             QStringLiteral("A guest run: every worksheet starts empty, and the kept "
                                            "work is neither read nor written.")};
    QCommandLineOption language{QStringLiteral("language"),
                                QStringLiteral("Show the program in this language: %1. Without it, the "
                                               "desktop's language when the program has it, else English.")
                                    .arg(QString::fromStdString(naming::codeList())),
                                QStringLiteral("code")};
};

void addProgramOptions(QCommandLineParser& parser, const ProgramOptions& o)
{
    parser.addOption(o.help);
    parser.addOption(o.version);
    parser.addOption(o.fresh);
    parser.addOption(o.language);
    addBookletOptions(parser);
}

// Fills `line` from the parsed options; returns an error text, or an empty
// string when the options make sense together.
QString readProgramOptions(const QCommandLineParser& parser, const ProgramOptions& o, CommandLine& line)
{
    line.fresh = parser.isSet(o.fresh);
    if (parser.isSet(o.language)) {
        const QString code = parser.value(o.language);
        const auto known = naming::languageOfCode(code.toStdString());
        if (!known)
            return QStringLiteral("Unknown language '%1'. The languages are: %2.")
                .arg(code, QString::fromStdString(naming::codeList()));
        line.language = QString::fromLatin1(naming::code(*known));
    }
    const QString error = readBookletOptions(parser, line.booklet);
    line.booklet.language = line.language;
    return error;
}

// ---------------------------------------------------------------- reading

QString programName(const QStringList& arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).fileName();
    return name.isEmpty() ? QStringLiteral("corvalle-lyrabel") : name;
}

QString helpText(const QCommandLineParser& parser, const QString& program)
{
    // The parser's own usage line names the running program; written here so
    // that it never depends on a QCoreApplication existing.
    QString text = parser.helpText();
    const qsizetype firstLineEnd = text.indexOf(u'\n');
    text.replace(0, firstLineEnd, QStringLiteral("Usage: %1 [options]").arg(program));
    return text;
}

CommandLine refuse(const QString& program, const QString& error)
{
    return {CommandLine::Outcome::Refuse,
            QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error), 2};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    const QString program = programName(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "%1 %2, a music-theory tutor: fourteen lesson pages and twelve worksheets\n"
        "on note values, the staffs, the keyboard, chords and scales.\n"
        "Press F1 in any window for help and the keyboard keys.")
        .arg(QString::fromUtf8(ui::applicationTitle), QString::fromUtf8(ui::programVersion)));
    // Single-dash words are Qt's long options (-platform), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const ProgramOptions options;
    addProgramOptions(parser, options);
    declareQtOptions(parser);

    if (!parser.parse(arguments.isEmpty() ? QStringList{program} : arguments))
        return refuse(program, parser.errorText());
    if (parser.isSet(options.help))
        return {CommandLine::Outcome::ShowHelp, helpText(parser, program), 0};
    if (parser.isSet(options.version))
        return {CommandLine::Outcome::ShowVersion,
                QStringLiteral("%1 %2\n").arg(program, QString::fromUtf8(ui::programVersion)), 0};
    if (!parser.positionalArguments().isEmpty())
        return refuse(program, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));

    CommandLine line;
    if (const QString error = readProgramOptions(parser, options, line); !error.isEmpty())
        return refuse(program, error);
    return line;
}

// --------------------------------------------------------------- printing

void printOutcome(const CommandLine& line)
{
    if (line.outcome == CommandLine::Outcome::StartProgram)
        return;
    std::FILE* to = line.outcome == CommandLine::Outcome::Refuse ? stderr : stdout;
    std::fputs(line.text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

}  // namespace app

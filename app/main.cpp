// Corvalle Lyrabel — program entry: read the command line, build the thirteen
// windows, show the lesson book.
#include "app/capabilities.h"
#include "app/commandline.h"
#include "app/windowset.h"
#include "ui/print/printroom.h"
#include "language/language.h"
#include "ui/window/errorbox.h"
#include "ui/paint/fonts.h"
#include "ui/version.h"

#include <QApplication>
#include <QLocale>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

QtMessageHandler qtHandler = nullptr;

// While QApplication starts, a fatal message (no display, no platform plugin)
// is printed by Qt's own handler and ends the program with status 1 instead
// of aborting with a crash dump.
void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    qtHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(1);
    }
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

}  // namespace

int main(int argc, char* argv[])
{
    const app::CommandLine line = app::readCommandLine(argumentList(argc, argv));
    if (line.outcome != app::CommandLine::Outcome::StartProgram) {
        app::printOutcome(line);
        return line.exitStatus;
    }
    if (line.booklet.wanted) {
        // The print module reads the command line again and prints.
        try {
            return ui::printRoom().printFromCommandLine(argc, argv);
        } catch (const std::exception& e) {  // the module missing, or anything it did not catch
            std::fprintf(stderr, "corvalle-lyrabel: %s\n", qPrintable(ui::withPeriod(QString::fromUtf8(e.what()))));
            return 1;
        }
    }

    ui::prepareFontEnvironment();
    qtHandler = qInstallMessageHandler(endOnFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    QApplication::setApplicationName(QString::fromUtf8(ui::applicationTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(ui::programVersion));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ui::applicationId));
    ui::installFonts();
    // Before any window is built, so that every text is made in the language.
    language::apply(language::choose(line.language, {}, QLocale::system().uiLanguages()));

    const app::CapabilityOptions options{line.fresh};
    // Another program keeps this data folder's work: it comes to the front instead.
    if (app::anotherProgramTakesOver(options))
        return 0;
    app::WindowSet windows(app::WindowSet::Start::AsNeeded);
    app::attachCapabilities(windows, options);
    windows.lessonBook()->showWindow();
    return QApplication::exec();
}

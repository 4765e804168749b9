// Corvalle Lyrabel — program entry: build the thirteen windows, show the lesson book.
#include "app/booklet.h"
#include "app/windowset.h"
#include "ui/errorbox.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // --- worksheet booklet: --print-worksheets [--answers] [--printer NAME | --pdf FILE]
    {
        QStringList args;
        for (int i = 0; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        QCommandLineParser cli;
        app::addBookletOptions(cli);
        const bool parsed = cli.parse(args);
        app::BookletRequest booklet;
        const QString usage = app::readBookletOptions(cli, booklet);
        if (!usage.isEmpty() || (booklet.wanted && !parsed)) {
            std::fprintf(stderr, "corvalle-lyrabel: %s\n", qPrintable(usage.isEmpty() ? cli.errorText() : usage));
            return 2;
        }
        if (booklet.wanted)
            return app::runBooklet(booklet, argc, argv);
    }
    // --- end of the worksheet booklet

    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(ui::applicationTitle));
    ui::installFonts();

    app::WindowSet windows(app::WindowSet::Start::WorkpagesAfterFirstPaint);
    windows.lessonBook()->showWindow();
    return QApplication::exec();
}

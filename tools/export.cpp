// Corvalle Lyrabel — corvalle-export: renders any window in any state to PNG, offscreen.
//
//   corvalle-export --window mcmc --answers --out mcmc.png
//   corvalle-export --window LessonBook --page 13 --show cpexam --out example.png
//   corvalle-export --window btb --sheet 2 --dump btb2.txt
//   corvalle-export --window btb --sheet 2 --practice-seed 19 --out practice.png
//   corvalle-export --all DIR     every lesson page and every sheet, covered and uncovered
//   corvalle-export --scale 1.5 --window LessonBook --out welcome.png
//
// --scale F renders on a screen of device pixel ratio F (1.25, 1.5, 2, 3...):
// the same painting the program does on such a screen, the picture being the
// designed size times F, rounded.
//
// File names written by --all:
//   LessonBook-pageNN.png                  lesson page NN (01..14)
//   LessonBook-page01-ve2.png              the verses panel open
//   LessonBook-page13-cpexam.png           the chord example open
//   <instance>-sheetN.png                  worksheet sheet N (1 for windows without sheets)
//   <instance>-sheetN-answers.png          the same with its answer keys uncovered
#include "app/windowset.h"
#include "ui/window/engine.h"
#include "workpages/practice.h"
#include "ui/paint/fonts.h"
#include "ui/print/snapshot.h"
#include "ui/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "corvalle-export: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool exportAll(const app::WindowSet& windows, const QString& dir)
{
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "corvalle-export: cannot create %s\n", qPrintable(dir));
        return false;
    }
    bool ok = true;
    ui::PageWindow* book = windows.lessonBook();
    for (int page = 1; page <= ui::sheetCount(book); ++page) {
        ui::applyState(book, {.page = page});
        ok &= save(ui::snapshot(book), QStringLiteral("%1/LessonBook-page%2.png").arg(dir).arg(page, 2, 10, QLatin1Char('0')));
    }
    ui::applyState(book, {.page = 1, .panel = QStringLiteral("ve2")});
    ok &= save(ui::snapshot(book), dir + QStringLiteral("/LessonBook-page01-ve2.png"));
    book->hideElement(QStringLiteral("ve2"));
    ui::applyState(book, {.page = 13, .panel = QStringLiteral("cpexam")});
    ok &= save(ui::snapshot(book), dir + QStringLiteral("/LessonBook-page13-cpexam.png"));
    book->hideElement(QStringLiteral("cpexam"));

    for (std::size_t i = 1; i < windows.windows().size(); ++i) {
        ui::PageWindow* w = windows.windows()[i].get();
        const QString name = QString::fromStdString(w->instance());
        for (int sheet = 1; sheet <= ui::sheetCount(w); ++sheet) {
            ui::applyState(w, {.sheet = sheet, .answers = false});
            ok &= save(ui::snapshot(w), QStringLiteral("%1/%2-sheet%3.png").arg(dir, name).arg(sheet));
            if (ui::hasAnswerKey(w, sheet)) {
                ui::applyState(w, {.sheet = sheet, .answers = true});
                ok &= save(ui::snapshot(w), QStringLiteral("%1/%2-sheet%3-answers.png").arg(dir, name).arg(sheet));
            }
        }
        ui::applyState(w, {.sheet = 1, .answers = false});
    }
    return ok;
}

// The value of --scale, read before QApplication exists (the screen's pixel
// ratio is fixed when the platform starts); 1 when not given, 0 when invalid.
double scaleArgument(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            value = argv[i + 1];
        else if (std::strncmp(argv[i], "--scale=", 8) == 0)
            value = argv[i] + 8;
        if (value) {
            bool ok = false;
            const double f = QByteArray(value).toDouble(&ok);
            return ok && f >= 0.5 && f <= 8 ? f : 0;
        }
    }
    return 1;
}

// An offscreen screen of device pixel ratio `scale`, large enough for every
// window, described in a configuration file in `dir`.
QByteArray offscreenPlatform(const QTemporaryDir& dir, double scale)
{
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral(R"({"windowFrameMargins":false,"screens":[{"name":"S","x":0,"y":0,)"
                           R"("width":%1,"height":%1,"logicalDpi":96,"dpr":%2}]})")
                .arg(qRound(4000 * scale)).arg(scale, 0, 'g', 6).toUtf8());
    return "offscreen:configfile=" + QFile::encodeName(path);
}

}  // namespace

int main(int argc, char* argv[])
{
    // The version is answered before any platform starts, so it works anywhere.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
            std::printf("corvalle-export %s\n", ui::programVersion);
            return 0;
        }
    const double scale = scaleArgument(argc, argv);
    if (scale <= 0) {
        std::fprintf(stderr, "corvalle-export: --scale takes a factor from 0.5 to 8 (1.25, 1.5, 2, 3...)\n");
        return 2;
    }
    QTemporaryDir screenDir;
    if (scale != 1) {
        const QByteArray platform = screenDir.isValid() ? offscreenPlatform(screenDir, scale) : QByteArray();
        if (platform.isEmpty()) {
            std::fprintf(stderr, "corvalle-export: cannot set up a screen of scale %g\n", scale);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", platform);
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ui::prepareFontEnvironment();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvalle-export"));
    QApplication::setApplicationVersion(QString::fromUtf8(ui::programVersion));
    ui::installFonts();
    ui::prepareForSnapshots();

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Renders Corvalle Lyrabel's windows to PNG."));
    cli.addHelpOption();
    cli.addVersionOption();
    const QCommandLineOption window({"w", "window"}, "Window instance name (LessonBook, mcmc, ...).", "name", "LessonBook");
    const QCommandLineOption page({"p", "page"}, "Lesson page, 1-based.", "n");
    const QCommandLineOption sheet({"s", "sheet"}, "Worksheet sheet, 1-based.", "n");
    const QCommandLineOption answers({"a", "answers"}, "Uncover every answer key.");
    const QCommandLineOption show("show", "Show an overlay panel (ve2, cpexam).", "panel");
    const QCommandLineOption out({"o", "out"}, "PNG file to write.", "file");
    const QCommandLineOption dump("dump", "Write the window's element list as text.", "file");
    const QCommandLineOption all("all", "Write every page and sheet into a folder.", "dir");
    const QCommandLineOption scaleOption("scale", "Render at this many device pixels per design pixel (1.25, 1.5, 2, 3).", "F", "1");
    const QCommandLineOption practiceSeed("practice-seed", "Show the sheet as the practice sheet drawn from this seed (Ctrl+N).", "S");
    cli.addOptions({window, page, sheet, answers, show, out, dump, all, scaleOption, practiceSeed});
    cli.process(app);

    app::WindowSet windows;
    if (cli.isSet(all))
        return exportAll(windows, cli.value(all)) ? 0 : 1;

    ui::PageWindow* w = windows.window(cli.value(window).toStdString());
    if (!w) {
        std::fprintf(stderr, "corvalle-export: no window named %s\n", qPrintable(cli.value(window)));
        return 2;
    }
    if (!cli.isSet(out) && !cli.isSet(dump)) {
        std::fprintf(stderr, "corvalle-export: say --out FILE.png, --dump FILE.txt or --all DIR\n");
        return 2;
    }
    ui::ViewState state{.page = cli.value(page).toInt(), .sheet = cli.value(sheet).toInt(),
                        .answers = cli.isSet(answers), .panel = cli.value(show)};
    const int pages = ui::sheetCount(w);
    if (state.page > pages || state.sheet > pages || state.page < 0 || state.sheet < 0) {
        std::fprintf(stderr, "corvalle-export: %s has %d pages or sheets\n", qPrintable(cli.value(window)), pages);
        return 2;
    }
    if (cli.isSet(practiceSeed)) {
        bool whole = false;
        const quint64 seed = cli.value(practiceSeed).toULongLong(&whole);
        std::optional<workpages::PracticeSheet> made;
        try {
            if (whole)
                made = workpages::practiceSheet(w->instance(), state.sheet < 1 ? 1 : state.sheet, seed);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvalle-export: %s\n", e.what());
        }
        if (!made || !w->refreshFrom(made->window)) {
            std::fprintf(stderr, "corvalle-export: %s makes no practice sheet from seed %s\n", qPrintable(cli.value(window)),
                         qPrintable(cli.value(practiceSeed)));
            return 2;
        }
    }
    ui::applyState(w, state);
    const QImage image = ui::snapshot(w);
    if (cli.isSet(dump)) {
        QFile f(cli.value(dump));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "corvalle-export: cannot write %s\n", qPrintable(cli.value(dump)));
            return 1;
        }
        QTextStream(&f) << ui::dumpElements(w);
    }
    if (cli.isSet(out) && !save(image, cli.value(out)))
        return 1;
    return 0;
}

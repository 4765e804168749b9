// Corvalle Lyrabel — loading the print room: beside the program once
// installed (<bin>/../<libdir>/corvalle-lyrabel/), else in the build tree.
#include "ui/print/printroom.h"

#include "ui/print/printing.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"

#include <QFile>
#include <QLoggingCategory>
#include <QShortcut>

#include <dlfcn.h>

#include <exception>
#include <filesystem>
#include <string>

Q_LOGGING_CATEGORY(lcPrint, "lyrabel.print", QtWarningMsg)

// The print room linked into this program, where it is (tests): weak, so
// that the program itself, which loads the module, leaves it null.
extern "C" ui::PrintRoom* lyrabel_print_room() __attribute__((weak));

namespace ui {

namespace {

using Entry = PrintRoom* (*)();

QString& modulePathOverride()
{
    static QString path;
    return path;
}

std::vector<std::string> modulePaths()
{
    if (!modulePathOverride().isEmpty())
        return {QFile::encodeName(modulePathOverride()).toStdString()};
    std::vector<std::string> paths;
    // Also before QApplication exists (the booklet): the program's own file.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        paths.push_back((self.parent_path() / ".." / LYRABEL_LIBDIR / "corvalle-lyrabel" / "lyrabel-print.so").string());
    paths.push_back(LYRABEL_PRINT_BUILT);
    return paths;
}

PrintRoom* load(std::string& errors)
{
    for (const std::string& path : modulePaths()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        // Kept loaded for the program's life: its windows hold its dialogs' code.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            errors += dlerror();
            errors += "; ";
            continue;
        }
        if (auto entry = reinterpret_cast<Entry>(dlsym(module, "lyrabel_print_room"))) {
            qCDebug(lcPrint, "print module: %s", path.c_str());
            return entry();
        }
        errors += path + " is not the print module; ";
    }
    if (errors.empty())
        errors = "lyrabel-print.so is not installed";
    else
        errors.resize(errors.size() - 2);
    return nullptr;
}

}  // namespace

PrintRoom& printRoom()
{
    static PrintRoom* room = nullptr;
    if (!room && lyrabel_print_room)
        room = lyrabel_print_room();
    std::string errors;
    if (!room)
        room = load(errors);
    if (!room)
        throw PrintError(QStringLiteral("Printing is not available: its module could not be loaded (%1)")
                             .arg(QString::fromLocal8Bit(errors.c_str()))
                             .toStdString());
    return *room;
}

void setPrintModulePath(const QString& path)
{
    modulePathOverride() = path;
}

void installPrintPreview(PageWindow* window, WorksheetList allWorksheets)
{
    auto* shortcut = new QShortcut(QKeySequence::Print, window);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, all = std::move(allWorksheets)] {
        try {
            printRoom().openPrintPreview(window, all());
        } catch (const std::exception& e) {
            reportError(window, QString::fromUtf8(e.what()));
        }
    });
}

namespace {

SheetSets& sheetSets()
{
    static SheetSets sets;
    return sets;
}

}  // namespace

void offerSheetSets(SheetSets sets)
{
    sheetSets() = std::move(sets);
}

const SheetSets& offeredSheetSets()
{
    return sheetSets();
}

}  // namespace ui

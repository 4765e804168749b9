// Corvalle Lyrabel — every test runs on a data folder of its own: run by hand,
// outside CTest, a test must never read or write the learner's kept work.
// Every test's main starts with useOwnDataFolder(), through the macros below
// or LYRABEL_TEST_MAIN (support.h).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifndef TEST_DATA_ROOT
#define TEST_DATA_ROOT ""  // no folder of CTest's: always a temporary one
#endif

namespace testing {

// Points XDG_DATA_HOME (where the kept work and the one-program socket live)
// at a folder of this run's own before anything asks Qt for it; programs the
// test starts inherit it. The folder CTest gives each test, under the build
// tree's tests/data, is kept. Anything else — unset (the desktop's default
// ~/.local/share), or whatever a shell happens to export, which may well be
// the user's own — is replaced by a new temporary folder, removed at exit.
// With LYRABEL_TEST_TELL_DATA=1 the folder is written on standard error.
inline QString useOwnDataFolder()
{
    static std::unique_ptr<QTemporaryDir> temporary;
    const QString root = QStringLiteral(TEST_DATA_ROOT);
    const QString given = qEnvironmentVariable("XDG_DATA_HOME");
    const QString cleaned = given.isEmpty() ? QString() : QDir::cleanPath(QDir(given).absolutePath());
    QString folder = cleaned;
    if (root.isEmpty() || cleaned.isEmpty() || !cleaned.startsWith(QDir::cleanPath(root) + u'/')) {
        temporary = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lyrabel-test-data-XXXXXX"));
        if (!temporary->isValid()) {
            std::fprintf(stderr, "no temporary data folder could be made (%s): the test does not run\n",
                         qPrintable(temporary->errorString()));
            std::exit(1);
        }
        folder = temporary->path();
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }
    if (qEnvironmentVariable("LYRABEL_TEST_TELL_DATA") == QLatin1String("1"))
        std::fprintf(stderr, "test data folder: %s\n", qPrintable(folder));
    return folder;
}

}  // namespace testing

// QTEST_APPLESS_MAIN and QTEST_GUILESS_MAIN, on the test's own data folder.
#define LYRABEL_APPLESS_TEST_MAIN(TestClass)        \
    int main(int argc, char* argv[])                \
    {                                               \
        testing::useOwnDataFolder();                \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }
#define LYRABEL_GUILESS_TEST_MAIN(TestClass)        \
    int main(int argc, char* argv[])                \
    {                                               \
        testing::useOwnDataFolder();                \
        QCoreApplication app(argc, argv);           \
        TestClass test;                             \
        return QTest::qExec(&test, argc, argv);     \
    }

// Corvalle Lyrabel — the command line of the real programs, run as processes:
// --help and --version work with or without a display, anything unknown is
// refused with status 2, and no arguments start the program as before.
#include "owndata.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built program and the export tool as child processes and checks their exit codes, the
// first lines of their output and their error text. Each case of answers runs once per screen
// setup, and the screen choice travels as an extra last argument that answers removes before
// starting the process. environmentFor clears every display variable and points XDG_DATA_HOME at
// one temporary folder shared by all calls, which the data-folder tests replace with folders of
// their own. Those tests treat the running.socket file as the sign that a program is ready, and
// they expect a terminated program to leave neither its socket nor its lock behind.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void noArgumentsStartTheProgram();
    void oneProgramPerDataFolder_data();
    void oneProgramPerDataFolder();
    void aStartAfterACrashRuns();
    void noDisplayEndsWithQtsMessageAndNoCrash();
};

namespace {

// Every test starts one of these two binaries, whose paths come from the PROGRAM_PATH and
// EXPORT_PATH macros.
const QString program = QStringLiteral(PROGRAM_PATH);
const QString exportTool = QStringLiteral(EXPORT_PATH);

// answers_data turns a Screen into text with QString::number and answers turns it back with toInt,
// so these enumerators carry the numbers 0, 1 and 2 through the argument list.
enum Screen { NoDisplay, Offscreen, UnreachableDisplay };

// The environment without any way to a screen, then with the one asked for.
QProcessEnvironment environmentFor(Screen screen)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A data folder of the test's own: the user's kept work is never touched.
    static const QTemporaryDir data;
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // All three are removed first so the machine's own display settings never reach the child;
    // NoDisplay stops here and leaves Qt with no screen at all.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (screen == Offscreen)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The xcb platform with display :987 makes Qt try an X display with no server expected behind
    // it, so startup is expected to fail at connecting.
    if (screen == UnreachableDisplay) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    }
    return env;
}

// indexOf gives -1 when there is no newline, and left(-1) returns the whole array, so text without
// a newline is taken whole and empty text gives an empty string.
QString firstLine(const QByteArray& text)
{
    return QString::fromLocal8Bit(text.left(text.indexOf('\n')));
}

}  // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("stdoutFirstLine");
    QTest::addColumn<QString>("stderrFirstLine");

    const QString version = QStringLiteral(PROJECT_VERSION);
    const QString usage = QStringLiteral("Usage: corvalle-lyrabel [options]");
    struct Case {
        const char* name;
        QString tool;
        QStringList arguments;
        int exitStatus;
        QString out, err;
    };
    // Every case with status 2 expects empty standard output; "unknown, --version" shows that an
    // unknown option is refused even when --version comes before it.
    const Case cases[] = {
        // name                 tool        arguments                              status  stdout, first line   stderr, first line
        {"--help",              program,    {"--help"},                            0,      usage,               ""},
        {"-h",                  program,    {"-h"},                                0,      usage,               ""},
        {"--version",           program,    {"--version"},                         0,      "corvalle-lyrabel " + version, ""},
        {"-v",                  program,    {"-v"},                                0,      "corvalle-lyrabel " + version, ""},
        {"Qt option, -v",       program,    {"-platform", "offscreen", "-v"},      0,      "corvalle-lyrabel " + version, ""},
        {"unknown option",      program,    {"--colour"},                          2,      "",                  "corvalle-lyrabel: Unknown option 'colour'."},
        {"unknown letter",      program,    {"-x"},                                2,      "",                  "corvalle-lyrabel: Unknown option 'x'."},
        {"unknown, --version",  program,    {"--version", "--colour"},             2,      "",                  "corvalle-lyrabel: Unknown option 'colour'."},
        {"a file name",         program,    {"lesson.txt"},                        2,      "",                  "corvalle-lyrabel: Unexpected argument 'lesson.txt'."},
        {"value to a flag",     program,    {"--help=all"},                        2,      "",                  "corvalle-lyrabel: Unexpected value after '--help'."},
        {"--fresh, --version",  program,    {"--fresh", "--version"},              0,      "corvalle-lyrabel " + version, ""},
        {"value to --fresh",    program,    {"--fresh=yes"},                       2,      "",                  "corvalle-lyrabel: Unexpected value after '--fresh'."},
        {"--fresh and a file",  program,    {"--fresh", "work.json"},              2,      "",                  "corvalle-lyrabel: Unexpected argument 'work.json'."},
        {"--language de",       program,    {"--language", "de", "--version"},     0,      "corvalle-lyrabel " + version, ""},
        {"--language=FR",       program,    {"--language=FR", "--version"},        0,      "corvalle-lyrabel " + version, ""},
        {"--language en, es",   program,    {"--language", "es", "--language", "en", "--version"}, 0, "corvalle-lyrabel " + version, ""},
        {"unknown language",    program,    {"--language", "it"},                  2,      "",                  "corvalle-lyrabel: Unknown language 'it'. The languages are: en, de, fr, es."},
        {"language, no code",   program,    {"--language"},                        2,      "",                  "corvalle-lyrabel: Missing value after '--language'."},
        {"long code",           program,    {"--language", "deu"},                 2,      "",                  "corvalle-lyrabel: Unknown language 'deu'. The languages are: en, de, fr, es."},
        {"unknown, printing",   program,    {"--print-worksheets", "--language", "x"}, 2,  "",                  "corvalle-lyrabel: Unknown language 'x'. The languages are: en, de, fr, es."},
        {"export --version",    exportTool, {"--version"},                         0,      "corvalle-export " + version, ""},
    };
    // The table is crossed with these three setups, giving three rows per case.
    const std::pair<const char*, Screen> screens[] = {
        {"no display", NoDisplay}, {"offscreen", Offscreen}, {"unreachable display", UnreachableDisplay}};
    // Each row name joins case and screen, as in "--help, offscreen", and the screen number is
    // appended, so {"--help"} with Offscreen becomes {"--help", "1"}.
    for (const auto& [screenName, screen] : screens)
        for (const Case& c : cases)
            QTest::addRow("%s, %s", c.name, screenName)
                << c.tool << (c.arguments + QStringList{QString::number(screen)}) << c.exitStatus << c.out << c.err;
}

void CommandLineTest::answers()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, stdoutFirstLine);
    QFETCH(QString, stderrFirstLine);
    // takeLast removes the appended screen number, so the tool only ever receives the case's own
    // arguments.
    const auto screen = static_cast<Screen>(arguments.takeLast().toInt());

    QProcess p;
    p.setProcessEnvironment(environmentFor(screen));
    p.start(tool, arguments);
    // Ten seconds bounds the wait: a program that opened a window instead of answering would still
    // be running.
    QVERIFY2(p.waitForFinished(10000), "still running: a window opened instead of an answer");
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
    QCOMPARE(p.exitCode(), exitStatus);
    QCOMPARE(firstLine(out), stdoutFirstLine);
    // For status 2 the whole of standard error is compared, so an extra line or a missing final
    // newline after the hint fails the row.
    if (exitStatus == 2) {
        // One line of error, then the hint; nothing else.
        QCOMPARE(QString::fromLocal8Bit(err),
                 stderrFirstLine + QStringLiteral("\nTry 'corvalle-lyrabel --help' for more information.\n"));
    } else {
        // A successful answer must write nothing to standard error; whatever was written is shown
        // as the failure message.
        QVERIFY2(err.isEmpty(), err.constData());
    }
}

// With no arguments a second start on the same folder should end at once with status 0, while
// another folder or --fresh lets it run beside the first.
void CommandLineTest::oneProgramPerDataFolder_data()
{
    QTest::addColumn<bool>("sameFolder");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("keepsRunning");
    QTest::newRow("same folder") << true << QStringList{} << false;
    QTest::newRow("another folder") << false << QStringList{} << true;
    QTest::newRow("same folder, --fresh") << true << QStringList{QStringLiteral("--fresh")} << true;
}

void CommandLineTest::oneProgramPerDataFolder()
{
    QFETCH(bool, sameFolder);
    QFETCH(QStringList, arguments);
    QFETCH(bool, keepsRunning);
    QTemporaryDir first, other;
    QProcessEnvironment env = environmentFor(Offscreen);
    // This row's own folder replaces the shared one, so the lock and socket it checks are not left
    // over from other tests.
    env.insert(QStringLiteral("XDG_DATA_HOME"), first.path());
    QProcess running;
    running.setProcessEnvironment(env);
    running.start(program, {});
    QVERIFY(running.waitForStarted());
    // Ready for a second start once it answers on its socket.
    const QString socket = first.filePath(QStringLiteral("corvalle-lyrabel/running.socket"));
    // The socket file appearing is taken as readiness; the macro polls for it for up to ten
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);

    QProcess second;
    // Only the data folder changes for the "another folder" row; the offscreen platform stays.
    if (!sameFolder)
        env.insert(QStringLiteral("XDG_DATA_HOME"), other.path());
    second.setProcessEnvironment(env);
    second.start(program, arguments);
    QVERIFY(second.waitForStarted());
    // A second start expected to keep running is given three seconds to show it does not end; one
    // expected to end gets fifteen to finish.
    const bool ended = second.waitForFinished(keepsRunning ? 3000 : 15000);
    QCOMPARE(!ended, keepsRunning);
    if (ended) {
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }
    // The first program must still be running whatever the second did.
    QCOMPARE(running.state(), QProcess::Running);
    // Ended as a session ends them: cleanly, leaving neither lock nor socket.
    for (QProcess* p : {&second, &running}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    // These checks come after both programs have ended, and only the first folder's socket and
    // lock are looked at.
    QVERIFY(!QFileInfo::exists(socket));
    QVERIFY(!QFileInfo::exists(first.filePath(QStringLiteral("corvalle-lyrabel/running.lock"))));
}

void CommandLineTest::aStartAfterACrashRuns()
{
    // A program killed outright leaves its lock and socket behind: the next start takes them over.
    QTemporaryDir data;
    QProcessEnvironment env = environmentFor(Offscreen);
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    const QString socket = data.filePath(QStringLiteral("corvalle-lyrabel/running.socket"));
    QProcess crashed;
    crashed.setProcessEnvironment(env);
    crashed.start(program, {});
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
    // kill gives the program no chance to clean up, which is why the socket is still expected to
    // exist afterwards.
    crashed.kill();
    QVERIFY(crashed.waitForFinished(5000));
    QVERIFY(QFileInfo::exists(socket));
    QProcess next;
    next.setProcessEnvironment(env);
    next.start(program, {});
    // Still running after three seconds means the new start took over the stale socket instead of
    // ending as a second instance.
    QVERIFY2(!next.waitForFinished(3000), qPrintable("ended at once: " + next.readAllStandardError()));
    next.terminate();
    QVERIFY(next.waitForFinished(10000));
    QCOMPARE(next.exitCode(), 0);
    // Once the new program stops, the stale socket it took over is gone too.
    QVERIFY(!QFileInfo::exists(socket));
}

void CommandLineTest::noArgumentsStartTheProgram()
{
    QProcess p;
    p.setProcessEnvironment(environmentFor(Offscreen));
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    // Two seconds without ending counts as a started program; if it ended, its standard error
    // becomes the failure message.
    QVERIFY2(!p.waitForFinished(2000), qPrintable("ended at once: " + p.readAllStandardError()));
    // kill and the wait that follows make sure no program outlives the test.
    p.kill();
    p.waitForFinished();
}

void CommandLineTest::noDisplayEndsWithQtsMessageAndNoCrash()
{
    // Both setups leave Qt without a usable screen, and each must end with a normal exit, code 1,
    // and Qt's two messages on standard error.
    for (Screen screen : {NoDisplay, UnreachableDisplay}) {
        QProcess p;
        p.setProcessEnvironment(environmentFor(screen));
        p.start(program, {});
        QVERIFY(p.waitForFinished(10000));
        // Qt's own message, then an ordinary exit: no abort, no crash dump.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("could not connect to display")), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("no Qt platform plugin could be initialized")), qPrintable(err));
    }
}

LYRABEL_GUILESS_TEST_MAIN(CommandLineTest)
#include "test_commandline.moc"

// Corvalle Lyrabel — printing when the print system fails: hung, rejecting,
// or gone in the middle of a job. Fake print services on 127.0.0.1 stand in
// for a broken print system; one case uses a real rejecting CUPS queue.
#include "support.h"

#include "app/windowset.h"
#include "ui/window/errorbox.h"
#include "ui/window/pagewindow.h"
#include "ui/print/printing.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// A print service on 127.0.0.1 that fails in one way.
class FakePrintService {
public:
    enum class Fault {
        Silent,      // takes every request and never answers
        Rejects,     // answers every request "not accepting jobs"
        DropsAfter,  // reads the request, then closes the connection
    };

    explicit FakePrintService(Fault fault) : fault_(fault)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~FakePrintService()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        for (int fd : clients_)
            ::close(fd);
        if (listener_ >= 0)
            ::close(listener_);
    }

    QByteArray address() const { return "127.0.0.1:" + QByteArray::number(port_); }
    bool listening() const { return port_ != 0; }

private:
    void serve()
    {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            if (fault_ == Fault::Silent) {
                clients_.push_back(fd);  // open, unanswered, until the service ends
                continue;
            }
            const QByteArray request = readRequest(fd);
            if (fault_ == Fault::Rejects && !request.isEmpty()) {
                const QByteArray body = notAcceptingJobs(request);
                const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                                         QByteArray::number(body.size()) + "\r\n\r\n" + body;
                (void)!::write(fd, reply.constData(), size_t(reply.size()));
            }
            ::close(fd);
        }
    }

    // One HTTP request: its header and as much body as it announces.
    QByteArray readRequest(int fd)
    {
        QByteArray in;
        char buf[4096];
        qsizetype want = -1;
        for (int idle = 0; idle < 100 && !stop_;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) {
                ++idle;
                continue;
            }
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            in.append(buf, n);
            const qsizetype end = in.indexOf("\r\n\r\n");
            if (end >= 0 && want < 0) {
                const qsizetype at = in.toLower().indexOf("content-length:");
                want = end + 4 + (at >= 0 ? in.mid(at + 15, in.indexOf('\r', at) - at - 15).trimmed().toLongLong() : 0);
            }
            if (want >= 0 && in.size() >= want)
                break;
        }
        return in;
    }

    // An IPP answer "client-error-not-accepting-jobs" to the request's id.
    static QByteArray notAcceptingJobs(const QByteArray& request)
    {
        const qsizetype body = request.indexOf("\r\n\r\n") + 4;
        const QByteArray requestId = request.mid(body + 4, 4);
        QByteArray ipp("\x02\x00\x05\x06", 4);
        ipp += requestId.size() == 4 ? requestId : QByteArray(4, '\x01');
        auto attribute = [&ipp](char tag, const QByteArray& name, const QByteArray& value) {
            ipp += tag;
            ipp += char(name.size() >> 8), ipp += char(name.size() & 0xff), ipp += name;
            ipp += char(value.size() >> 8), ipp += char(value.size() & 0xff), ipp += value;
        };
        ipp += '\x01';
        attribute('\x47', "attributes-charset", "utf-8");
        attribute('\x48', "attributes-natural-language", "en");
        attribute('\x41', "status-message", "not accepting jobs");
        ipp += '\x03';
        return ipp;
    }

    Fault fault_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> clients_;
};

// Prints to a PDF file, then hands the page to the print system's queue
// `queue` as the desktop printer does: the fault lies in the print system.
class HandsOverTo : public PdfFilePrinter {
public:
    HandsOverTo(QString path, QString queue) : PdfFilePrinter(std::move(path)), queue_(std::move(queue)) {}
    bool handOver(QPrinter& printer, const QString& pdf) override
    {
        return submitToPrintSystem(queue_, pdf, printer.pageLayout(), printTimeLimit());
    }

private:
    QString queue_;
};

// A named print system queue in place of the default printer, so that a
// test never has to change the desktop's default.
class NamedQueue : public DesktopPrinter {
public:
    explicit NamedQueue(QString name) : name_(std::move(name)) {}
    std::unique_ptr<QPrinter> defaultPrinter() override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name_);
        if (info.isNull())
            return nullptr;
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::NativeFormat);
        return printer;
    }

private:
    QString name_;
};

struct Watcher {
    QStringList errors;
    Watcher() { setErrorWatcher([this](const QString& e) { errors << e; }, false); }
    ~Watcher() { setErrorWatcher(nullptr, true); }
};

bool runAsRoot()
{
    return ::geteuid() == 0;
}

bool cupsRunning()
{
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    return p.waitForFinished(5000) && p.readAllStandardOutput().contains("scheduler is running");
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(15000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

Q_DECLARE_METATYPE(FakePrintService::Fault)

class PrintFaultsTest : public QObject {
    Q_OBJECT

    // The print system the run was given, if any, comes back after each fake one.
    const QByteArray givenServer = qgetenv("CUPS_SERVER");
    const bool serverGiven = qEnvironmentVariableIsSet("CUPS_SERVER");

private slots:
    void cleanup()
    {
        QVERIFY(waitForStrayPrintSteps(10s));
        if (serverGiven)
            qputenv("CUPS_SERVER", givenServer);
        else
            qunsetenv("CUPS_SERVER");
        setPrinterSource(std::make_unique<DesktopPrinter>());
        setPrintTimeLimit(15s);
    }
    void faultEndsInTheDesignedMessage_data();
    void faultEndsInTheDesignedMessage();
    void realQueueThatRejectsJobs();
};

void PrintFaultsTest::faultEndsInTheDesignedMessage_data()
{
    QTest::addColumn<FakePrintService::Fault>("fault");
    QTest::addColumn<bool>("atLookUp");     // the fault meets the default printer's look-up, else the hand-over
    QTest::addColumn<int>("pressAgainMs");  // a second "Print" press this long after the first; -1: none
    QTest::addColumn<QStringList>("expected");
    using F = FakePrintService::Fault;
    const QString invalid = QStringLiteral("Printer selected is not valid.");
    const QString inProgress = QStringLiteral("Printing in progress.");
    QTest::newRow("hung look-up") << F::Silent << true << -1 << QStringList{invalid};
    QTest::newRow("hung look-up, pressed again") << F::Silent << true << 200 << QStringList{inProgress, invalid};
    QTest::newRow("hung hand-over, pressed again") << F::Silent << false << 200 << QStringList{inProgress, invalid};
    QTest::newRow("rejected job") << F::Rejects << false << -1 << QStringList{invalid};
    QTest::newRow("print system gone mid-job") << F::DropsAfter << false << -1 << QStringList{invalid};
}

void PrintFaultsTest::faultEndsInTheDesignedMessage()
{
    QFETCH(FakePrintService::Fault, fault);
    QFETCH(bool, atLookUp);
    QFETCH(int, pressAgainMs);
    QFETCH(QStringList, expected);

    FakePrintService service(fault);
    QVERIFY(service.listening());
    qputenv("CUPS_SERVER", service.address());
    setPrintTimeLimit(1500ms);
    QTemporaryDir dir;
    if (atLookUp)
        setPrinterSource(std::make_unique<DesktopPrinter>());
    else
        setPrinterSource(std::make_unique<HandsOverTo>(dir.filePath(QStringLiteral("page.pdf")), QStringLiteral("Lyrabel")));

    app::WindowSet set;
    PageWindow* w = set.window("mcmc");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* field = w->findChild<EditField*>();
    QVERIFY(field);
    field->setText(QStringLiteral("D F# A"));
    auto* print = w->element<QPushButton>(QStringLiteral("BitBtn1"));
    print->setFocus();  // where the press leaves it, so the pictures compare
    const QImage before = snapshot(w);

    Watcher watch;
    // The windows keep handling events meanwhile: a timer fires, a second press is answered.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    if (pressAgainMs >= 0)
        QTimer::singleShot(pressAgainMs, print, [print] { QTest::mouseClick(print, Qt::LeftButton); });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(print, Qt::LeftButton);
    const qint64 took = clock.elapsed();

    QCOMPARE(watch.errors, expected);
    QVERIFY2(took < 10000, qPrintable(QStringLiteral("the press took %1 ms").arg(took)));
    QVERIFY2(ticks >= (fault == FakePrintService::Fault::Silent ? 10 : 0), qPrintable(QString::number(ticks)));
    QVERIFY(!printing());
    QCOMPARE(snapshot(w), before);
    QCOMPARE(field->text(), QStringLiteral("D F# A"));
}

// A real CUPS queue made for the test, told to reject jobs; removed again
// whatever happens. The desktop's default printer is never touched.
void PrintFaultsTest::realQueueThatRejectsJobs()
{
    const bool required = qEnvironmentVariable("LYRABEL_REQUIRE_PRINTER") == QLatin1String("1");
    if (!runAsRoot() || !cupsRunning()) {
        if (required)
            QFAIL("test.sh set up CUPS, but it is not running here");
        QSKIP("needs a running CUPS and root (test.sh sets them up)");
    }
    // A queue left by a run that crashed goes first.
    QProcess list;
    list.start(QStringLiteral("lpstat"), {QStringLiteral("-p")});
    list.waitForFinished(5000);
    for (const QByteArray& line : list.readAllStandardOutput().split('\n'))
        if (line.startsWith("printer LyrabelRejects"))
            run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QString::fromLatin1(line.split(' ').value(1))});
    const QString queue = QStringLiteral("LyrabelRejects%1").arg(QCoreApplication::applicationPid());
    const auto remove = qScopeGuard([&] { run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}); });
    if (!run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                         QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
                                         QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd")})) {
        // A scheduler that test.sh did not start (another session's) may refuse.
        QSKIP("this CUPS does not let the test add a queue");
    }
    QVERIFY(run(QStringLiteral("cupsreject"), {queue}));

    setPrinterSource(std::make_unique<NamedQueue>(queue));
    app::WindowSet set;
    PageWindow* w = set.window("btb");
    w->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* print = w->element<QPushButton>(QStringLiteral("BitBtn1"));
    print->setFocus();
    const QImage before = snapshot(w);
    Watcher watch;
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(watch.errors, QStringList{QStringLiteral("Printer selected is not valid.")});
    QVERIFY(!printing());
    QCOMPARE(snapshot(w), before);
}

LYRABEL_TEST_MAIN(PrintFaultsTest)
#include "test_printfaults.moc"

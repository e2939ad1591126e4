// Printing a recommendation's text: the steps' order and failure handling against a
// recording printer and against the real PDF printer device, the page that the device
// renders in memory read back with poppler's tools, and the print queue when the system has
// no print server.

#include "print/cupslibrary.h"
#include "print/printing.h"
#include "printedpage.h"
#include "support/asa23examples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString heading = QStringLiteral("Management recommandé:");
const QString crlf = QStringLiteral("\r\n");

// What the result page prints: the heading, CR LF, then the result text, which begins with
// CR LF itself.
QString printText(const QStringList &lines)
{
    return heading + crlf + crlf + lines.join(crlf);
}

// Records every operation and passes it on to `device`, if any; the operation named
// `failing` reports failure instead.
class RecordingPrinter final : public PrinterDevice {
public:
    explicit RecordingPrinter(PrinterDevice *device = nullptr)
        : m_device(device)
    {
    }

    QStringList calls;
    QString failing;

    bool setFontSize(double points) override
    {
        return record(QStringLiteral("fontSize %1").arg(points),
                      [=](PrinterDevice &d) { return d.setFontSize(points); });
    }
    bool setScaleModeCentimetres() override
    {
        return record(QStringLiteral("scaleMode cm"),
                      [](PrinterDevice &d) { return d.setScaleModeCentimetres(); });
    }
    bool setCurrentX(double x) override
    {
        return record(QStringLiteral("currentX %1").arg(x),
                      [=](PrinterDevice &d) { return d.setCurrentX(x); });
    }
    bool setCurrentY(double y) override
    {
        return record(QStringLiteral("currentY %1").arg(y),
                      [=](PrinterDevice &d) { return d.setCurrentY(y); });
    }
    bool printText(const QString &text) override
    {
        return record(QStringLiteral("print ") + text,
                      [&](PrinterDevice &d) { return d.printText(text); });
    }
    bool endDocument() override
    {
        return record(QStringLiteral("endDocument"),
                      [](PrinterDevice &d) { return d.endDocument(); });
    }
    void abortDocument() override
    {
        calls << QStringLiteral("abortDocument");
        if (m_device)
            m_device->abortDocument();
    }

private:
    template <typename Call> bool record(const QString &call, Call &&passOn)
    {
        calls << call;
        if (!failing.isEmpty() && call.startsWith(failing))
            return false;
        return m_device ? passOn(*m_device) : true;
    }

    PrinterDevice *m_device;
};

// What a PdfPrinterDevice hands over to be sent, and whether the server takes it.
struct Outbox {
    QList<QByteArray> offered;
    bool refuses = false;

    PdfPrinterDevice::Send send()
    {
        return [this](const QByteArray &pdf) {
            offered << pdf;
            return !refuses;
        };
    }
};

constexpr double pointsPerCm = 72.0 / 2.54;
constexpr double tolerancePoints = 0.3 * pointsPerCm / 10.0; // 0.3 mm

} // namespace

class TstPrinting final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void handlerOrder();
    void failureSendsNothing_data();
    void failureSendsNothing();
    void pdfPage_data();
    void pdfPage();
    void queueWithoutServerDoesNothing();
    void cupsLibraryOpensWholeOrNot_data();
    void cupsLibraryOpensWholeOrNot();

private:
    QTemporaryDir m_dir;
};

void TstPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This test must never reach a printer of the machine: a scheduler that is not there.
    qputenv("CUPS_SERVER", m_dir.filePath(QStringLiteral("no-scheduler.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void TstPrinting::handlerOrder()
{
    RecordingPrinter printer;
    printDocument(printer, printText({item::ecg, item::cofo}));
    const QStringList expected = {
        QStringLiteral("fontSize 12"),
        QStringLiteral("scaleMode cm"),
        QStringLiteral("currentX 2"),
        QStringLiteral("currentY 2"),
        QStringLiteral("print ") + heading + crlf + crlf + item::ecg + crlf + item::cofo,
        QStringLiteral("endDocument"),
    };
    QCOMPARE(printer.calls, expected);
}

// Each step failing in turn, on the real device: the handler stops there and aborts, and
// nothing is offered to the server; a server that refuses the page gets it once, and the
// document is aborted too.
void TstPrinting::failureSendsNothing_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("serverRefuses");
    QTest::addColumn<int>("callsMade"); // up to and including the failing one
    QTest::addColumn<int>("offered");
    QTest::addColumn<bool>("aborted");
    // clang-format off
    QTest::newRow("font size") << "fontSize" << false << 1 << 0 << true;
    QTest::newRow("scale mode") << "scaleMode" << false << 2 << 0 << true;
    QTest::newRow("current X") << "currentX" << false << 3 << 0 << true;
    QTest::newRow("current Y") << "currentY" << false << 4 << 0 << true;
    QTest::newRow("print text") << "print" << false << 5 << 0 << true;
    QTest::newRow("end document") << "endDocument" << false << 6 << 0 << true;
    QTest::newRow("server refuses") << "" << true << 6 << 1 << true;
    QTest::newRow("no failure") << "" << false << 6 << 1 << false;
    // clang-format on
}

void TstPrinting::failureSendsNothing()
{
    QFETCH(QString, failing);
    QFETCH(bool, serverRefuses);
    QFETCH(int, callsMade);
    QFETCH(int, offered);
    QFETCH(bool, aborted);
    Outbox outbox;
    outbox.refuses = serverRefuses;
    PdfPrinterDevice device(QPageSize(QPageSize::A4), outbox.send());
    RecordingPrinter printer(&device);
    printer.failing = failing;

    printDocument(printer, printText({item::none}));

    QCOMPARE(printer.calls.size(), callsMade + (aborted ? 1 : 0));
    if (!failing.isEmpty())
        QVERIFY(printer.calls.at(callsMade - 1).startsWith(failing));
    QCOMPARE(printer.calls.last() == u"abortDocument", aborted);
    QCOMPARE(outbox.offered.size(), offered);
    for (const QByteArray &pdf : std::as_const(outbox.offered))
        QVERIFY(pdf.startsWith("%PDF-"));
    // Nothing of the page is left to go out with a later end of the document.
    QVERIFY(device.endDocument());
    QCOMPARE(outbox.offered.size(), offered);
}

void TstPrinting::pdfPage_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QPageSize>("paper");
    // clang-format off
    QTest::newRow("no item, A4") << QStringList{item::none} << QPageSize(QPageSize::A4);
    QTest::newRow("ten lines, A4") << tenLines().lines << QPageSize(QPageSize::A4);
    QTest::newRow("ten lines, Letter") << tenLines().lines << QPageSize(QPageSize::Letter);
    // clang-format on
}

// The page as the device sends it, kept here in a file of the test to read it back.
void TstPrinting::pdfPage()
{
    QFETCH(QStringList, items);
    QFETCH(QPageSize, paper);
    Outbox outbox;
    PdfPrinterDevice device(paper, outbox.send());
    printDocument(device, printText(items));
    QCOMPARE(outbox.offered.size(), 1);
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(outbox.offered.first()), outbox.offered.first().size());
    }

    QCOMPARE(printedpage::pageCount(pdf), 1);
    const QSizeF size = printedpage::pageSize(pdf);
    const QSizeF expectedSize = paper.size(QPageSize::Point);
    QVERIFY2(qAbs(size.width() - expectedSize.width()) < 1.0
                 && qAbs(size.height() - expectedSize.height()) < 1.0,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));

    // The heading, one empty line, then the items in order, each on a line of its own.
    QCOMPARE(printedpage::textLines(pdf), QStringList{heading} << QString() << items);
    // At 12 points, all of it.
    QCOMPARE(printedpage::fontSizes(pdf), QList<int>{12});

    // The text starts 2 cm from the paper's left and top edges, and every line at the
    // same left margin.
    const QList<printedpage::Word> words = printedpage::words(pdf);
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.first().text, QStringLiteral("Management"));
    const double twoCm = 2.0 * pointsPerCm;
    QVERIFY2(qAbs(words.first().xMin - twoCm) < tolerancePoints,
             qPrintable(QString::number(words.first().xMin)));
    QVERIFY2(qAbs(words.first().yMin - twoCm) < tolerancePoints,
             qPrintable(QString::number(words.first().yMin)));
    double lastTop = -1.0;
    int lineStarts = 0;
    for (const printedpage::Word &word : words) {
        if (word.yMin > lastTop + 1.0) { // the first word of a new line
            QVERIFY2(qAbs(word.xMin - twoCm) < tolerancePoints, qPrintable(word.text));
            lastTop = word.yMin;
            ++lineStarts;
        }
    }
    QCOMPARE(lineStarts, 1 + items.size());
}

// No print server: print() returns at once, the job gives up at once, and no file is
// written anywhere the program could write one.
void TstPrinting::queueWithoutServerDoesNothing()
{
    const QString before = QDir::currentPath();
    QTemporaryDir workingDir;
    QVERIFY(QDir::setCurrent(workingDir.path()));
    PrintQueue queue;
    QSignalSpy done(&queue, &PrintQueue::jobDone);
    QElapsedTimer clock;
    clock.start();
    queue.print(printText({item::none}));
    QVERIFY(clock.elapsed() < 100);
    QVERIFY(done.wait(5000));
    QCOMPARE(queue.pendingJobs(), 0);
    QDir::setCurrent(before);
    QVERIFY(QDir(workingDir.path()).isEmpty());
}

void TstPrinting::cupsLibraryOpensWholeOrNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("opens");
    // clang-format off
    QTest::newRow("libcups of the system") << "cups" << 2 << true;
    QTest::newRow("no such library") << "examens-no-such-library" << 2 << false;
    QTest::newRow("a library without the functions") << "c" << 6 << false;
    // clang-format on
}

// libcups is opened at the first print; a library that is missing or lacks a function
// leaves the print to fail as with no print server, never half resolved.
void TstPrinting::cupsLibraryOpensWholeOrNot()
{
    QFETCH(QString, name);
    QFETCH(int, version);
    QFETCH(bool, opens);
    const std::optional<CupsLibrary> cups = CupsLibrary::open(name, version);
    QCOMPARE(cups.has_value(), opens);
    if (opens)
        QVERIFY(CupsLibrary::system());
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"

// Printing the recommendation: the handler's order and failure handling against a
// recording printer, a real print into a PDF file read back with poppler's tools, and the
// default-printer path when the system has no printer.

#include "recommendation/printing.h"
#include "tests/recommendation/asa23voorbeelden.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString heading = QStringLiteral("Management recommandé:");
const QString crlf = QStringLiteral("\r\n");

// Puts a line break before each line, the first included: a and b give "\r\na\r\nb". Together with
// the break after the heading, the leading one makes the empty line between heading and items.
QString resultText(const QStringList &lines)
{
    return crlf + lines.join(crlf);
}

// Records every operation; the operation named `failing` reports failure.
class RecordingPrinter final : public PrinterDevice {
public:
    QStringList calls;
    // Compared with the start of the recorded call, so the argument can be left out: "currentX"
    // makes "currentX 2" fail. While it is empty, every operation succeeds.
    QString failing;

    bool setFontSize(double points) override { return record(QStringLiteral("fontSize %1").arg(points)); }
    bool setScaleModeCentimetres() override { return record(QStringLiteral("scaleMode cm")); }
    bool setCurrentX(double x) override { return record(QStringLiteral("currentX %1").arg(x)); }
    bool setCurrentY(double y) override { return record(QStringLiteral("currentY %1").arg(y)); }
    bool printText(const QString &text) override { return record(QStringLiteral("print ") + text); }
    bool endDocument() override { return record(QStringLiteral("endDocument")); }
    void abortDocument() override { calls << QStringLiteral("abortDocument"); }

private:
    bool record(const QString &call)
    {
        // Recorded before the result is decided, so the failing call is in the list as well.
        calls << call;
        // Every string starts with the empty string, hence the separate test for an empty
        // `failing`.
        return !call.startsWith(failing) || failing.isEmpty();
    }
};

struct Word {
    QString text;
    double xMin;
    double yMin;
};

QString findTool(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        qWarning("%s not found: install poppler-utils", name);
    return path;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // An empty result stands for a program that did not start, took over 30 seconds or returned an
    // error. An empty path from findTool ends here too, and the checks on the output then fail.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of the first page with their boxes, in points from the top left corner.
QList<Word> wordsOf(const QString &pdf)
{
    QXmlStreamReader xml(run(findTool("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QList<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            const auto attributes = xml.attributes();
            const double xMin = attributes.value(QStringLiteral("xMin")).toDouble();
            const double yMin = attributes.value(QStringLiteral("yMin")).toDouble();
            // readElementText moves the reader on to the closing tag, so the attributes have to be
            // read before it.
            words.append({xml.readElementText(), xMin, yMin});
        }
    }
    return words;
}

// An inch is 72 points or 2.54 cm, which makes about 28.35 points per cm and a tolerance of about
// 0.85 points.
constexpr double pointsPerCm = 72.0 / 2.54;
constexpr double tolerancePoints = 0.3 * pointsPerCm / 10.0; // 0.3 mm

} // namespace

// Tests printRecommendation in two ways: against RecordingPrinter, for the order of the calls and
// what follows a failure, and through QtPrinterDevice into PDF files that pdfinfo and pdftotext
// read back. initTestCase runs before the other functions and cuts the process off from the
// machine's printers; noDefaultPrinterDoesNothing relies on that.
class TstPrinting final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void handlerOrder();
    void failureStopsAndAborts_data();
    void failureStopsAndAborts();
    void pdfPage_data();
    void pdfPage();
    void abortedDocumentPrintsNothing();
    void noDefaultPrinterDoesNothing();

private:
    QTemporaryDir m_dir;
};

void TstPrinting::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This test must never reach a printer of the machine: a scheduler that is not there.
    qputenv("CUPS_SERVER", m_dir.filePath(QStringLiteral("no-scheduler.sock")).toLocal8Bit());
    // Either variable can name a default destination for CUPS programs, so both are cleared.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

void TstPrinting::handlerOrder()
{
    RecordingPrinter printer;
    printRecommendation(printer, resultText({lijn::ecg, lijn::cofo}));
    // The scale mode comes before the position, so that both 2s are centimetres. Comparing the
    // whole list also shows that a successful print makes no abortDocument call.
    const QStringList expected = {
        QStringLiteral("fontSize 12"),
        QStringLiteral("scaleMode cm"),
        QStringLiteral("currentX 2"),
        QStringLiteral("currentY 2"),
        QStringLiteral("print ") + heading + crlf + crlf + lijn::ecg + crlf + lijn::cofo,
        QStringLiteral("endDocument"),
    };
    QCOMPARE(printer.calls, expected);
}

void TstPrinting::failureStopsAndAborts_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("callsMade"); // up to and including the failing one
    QTest::newRow("font size") << "fontSize" << 1;
    QTest::newRow("scale mode") << "scaleMode" << 2;
    QTest::newRow("current X") << "currentX" << 3;
    QTest::newRow("current Y") << "currentY" << 4;
    QTest::newRow("print text") << "print" << 5;
    QTest::newRow("end document") << "endDocument" << 6;
}

void TstPrinting::failureStopsAndAborts()
{
    QFETCH(QString, failing);
    QFETCH(int, callsMade);
    RecordingPrinter printer;
    printer.failing = failing;
    printRecommendation(printer, resultText({lijn::geen}));
    // The extra call is the abort. With "scaleMode" the list is fontSize, scaleMode,
    // abortDocument: 2 + 1 calls, the failing one at index 1. A failed endDocument is followed by
    // an abort too, which makes 7.
    QCOMPARE(printer.calls.size(), callsMade + 1);
    QVERIFY(printer.calls.at(callsMade - 1).startsWith(failing));
    QCOMPARE(printer.calls.last(), QStringLiteral("abortDocument"));
}

void TstPrinting::pdfPage_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::newRow("no item") << QStringList{lijn::geen};
    QTest::newRow("ten lines") << tienLijnen().lijnen;
}

void TstPrinting::pdfPage()
{
    QFETCH(QStringList, items);
    // The row's tag names the file, so the rows do not overwrite each other's PDF.
    const QString pdf = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    {
        // The inner block destroys the device and then the printer before the tools open the file,
        // so the PDF is complete when it is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QtPrinterDevice device(printer);
        printRecommendation(device, resultText(items));
    }

    const QString pdfinfo = findTool("pdfinfo");
    QVERIFY(!pdfinfo.isEmpty());
    QVERIFY(run(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));

    // The heading, one empty line, then the items in order, each on a line of its own.
    const QString layout = run(findTool("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList lines = layout.split(u'\n');
    for (QString &line : lines)
        line = line.trimmed();
    // Empty lines are removed at the two ends only; the one between heading and items must stay,
    // as the comparison below expects it.
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && (lines.last().isEmpty() || lines.last() == u"\f"))
        lines.removeLast();
    QCOMPARE(lines, QStringList{heading} << QString() << items);

    // The text starts 2 cm from the paper's left and top edges, and every line at the
    // same left margin.
    const QList<Word> words = wordsOf(pdf);
    QVERIFY(!words.isEmpty());
    QCOMPARE(words.first().text, QStringLiteral("Management"));
    // About 56.7 points; with the tolerance, 55.8 to 57.5 passes.
    const double twoCm = 2.0 * pointsPerCm;
    QVERIFY2(qAbs(words.first().xMin - twoCm) < tolerancePoints,
             qPrintable(QString::number(words.first().xMin)));
    QVERIFY2(qAbs(words.first().yMin - twoCm) < tolerancePoints,
             qPrintable(QString::number(words.first().yMin)));
    double lastTop = -1.0;
    int lineStarts = 0;
    for (const Word &word : words) {
        // The margin of one point keeps words of the same line together when their tops differ
        // slightly. Starting from -1, the first word on the page always opens a line.
        if (word.yMin > lastTop + 1.0) { // the first word of a new line
            QVERIFY2(qAbs(word.xMin - twoCm) < tolerancePoints, qPrintable(word.text));
            lastTop = word.yMin;
            ++lineStarts;
        }
    }
    // The empty line holds no word and is not counted: one item gives 2 line starts, ten give 11.
    QCOMPARE(lineStarts, 1 + items.size());
}

void TstPrinting::abortedDocumentPrintsNothing()
{
    const QString pdf = m_dir.filePath(QStringLiteral("aborted.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QtPrinterDevice device(printer);
    QVERIFY(device.setCurrentX(2.0));
    QVERIFY(device.printText(heading));
    device.abortDocument();
    // Ending after an abort still reports success, yet it must leave no file behind.
    QVERIFY(device.endDocument());
    QVERIFY(!QFile::exists(pdf));
}

void TstPrinting::noDefaultPrinterDoesNothing()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    const QString before = QDir::currentPath();
    // An empty directory of its own, so that any file written under a relative name would show up
    // in it.
    QTemporaryDir workingDir;
    QVERIFY(QDir::setCurrent(workingDir.path()));
    printOnDefaultPrinter(resultText({lijn::geen}));
    // Restored before the check, because a failing QVERIFY returns at once and would leave the
    // process in the temporary directory.
    QDir::setCurrent(before);
    QVERIFY(QDir(workingDir.path()).isEmpty()); // no fallback to a PDF file either
}

QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"

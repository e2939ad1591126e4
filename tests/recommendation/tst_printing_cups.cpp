// The print button of the result page on the print path a user has: a CUPS scheduler with
// a PDF printer as its default destination. cups-e2e.sh starts the private scheduler and
// runs one function of this program for each state of it; alone, the program skips.
//
// The PDF that comes out of the printer is made by Ghostscript from PostScript and may lack
// a usable text layer, so the job and the rendered page are checked, not the words.
#include "questionnaire/frmanesthesie.h"
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "questionnaire/registry.h"
#include "recommendation/frmonderzoeken.h"
#include "support/recordingplatform.h"
#include "tests/recommendation/asa23voorbeelden.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList nonEmptyLines(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// Rows of ink on a page: [first, last] row of each run of rows that hold a dark pixel.
struct Ink {
    QList<std::pair<int, int>> bands;
    int left = -1;
};

Ink inkOf(const QImage &page)
{
    Ink ink;
    int bandStart = -1;
    for (int y = 0; y < page.height(); ++y) {
        int firstDark = -1;
        for (int x = 0; x < page.width() && firstDark < 0; ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                firstDark = x;
        }
        if (firstDark >= 0) {
            if (bandStart < 0)
                bandStart = y;
            if (ink.left < 0 || firstDark < ink.left)
                ink.left = firstDark;
        } else if (bandStart >= 0) {
            ink.bands.append({bandStart, y - 1});
            bandStart = -1;
        }
    }
    return ink;
}

constexpr int dpi = 150;
constexpr double pixelsPerMm = dpi / 25.4;

} // namespace

class TstPrintingCups final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void printsOneJob();
    void refusedJobDoesNothingVisible();
    void noSchedulerDoesNothingVisible();

private:
    FrmOnderzoeken &showTenLineResult();
    QStringList jobFiles() const;
    void clickPrintExpectingNothingVisible();

    QDir m_jobs;
    RecordingPlatform m_platform;
    std::unique_ptr<Registry> m_registry;
};

void TstPrintingCups::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PRINT_TEST_JOBS"))
        QSKIP("needs the private scheduler of cups-e2e.sh");
    m_jobs = QDir(qEnvironmentVariable("PRINT_TEST_JOBS"));
}

void TstPrintingCups::init()
{
    m_platform = RecordingPlatform();
    m_registry = std::make_unique<Registry>(m_platform);
}

void TstPrintingCups::cleanup()
{
    m_registry.reset();
}

QStringList TstPrintingCups::jobFiles() const
{
    return m_jobs.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

// The answers of the longest result, set on the pages, and the result page shown.
FrmOnderzoeken &TstPrintingCups::showTenLineResult()
{
    const Asa23Voorbeeld v = tienLijnen();
    Registry &pages = *m_registry;
    pages.leeftijd().leeftijd = v.leeftijd;
    pages.heelkunde().heelkunde = v.heelkunde;
    pages.asa().asa = v.asa;
    pages.obees().obees = v.obees;
    for (const auto &[naam, veld] : comorbiditeitVelden)
        pages.comorbiditeit().*veld = v.comorbiditeit.contains(naam);
    pages.anesthesie().anesthesie = v.anesthesie;
    FrmOnderzoeken &result = pages.onderzoeken();
    result.toon();
    return result;
}

void TstPrintingCups::printsOneJob()
{
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());
    QVERIFY(jobFiles().isEmpty());
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    QCOMPARE(result.onderzoeken.count(QStringLiteral("\r\n")), 10);

    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(jobFiles().size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(nonEmptyLines(run(QStringLiteral("lpstat"), {QStringLiteral("-o")})).isEmpty(), 30000);
    QCOMPARE(nonEmptyLines(run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")})).size(), 1);
    QVERIFY(m_platform.messages.isEmpty());

    const QString pdf = m_jobs.filePath(jobFiles().first());
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));

    // The rendered page: the heading, an empty line and ten lines, starting at 2 cm from
    // the left and the top edge of the paper.
    QTemporaryDir renders;
    const QString prefix = renders.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-gray"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const Ink ink = inkOf(page);
    QCOMPARE(ink.bands.size(), 11);
    const int pitch = ink.bands.at(2).first - ink.bands.at(1).first;
    QVERIFY(pitch > 0);
    const int afterHeading = ink.bands.at(1).first - ink.bands.at(0).first;
    // Tops of ink differ a little from line to line with the letters: an empty line is
    // told by a gap of two lines, not one or three.
    QVERIFY2(qAbs(afterHeading - 2 * pitch) <= pitch / 4, qPrintable(QString::number(afterHeading)));
    for (int i = 2; i < ink.bands.size(); ++i)
        QVERIFY(qAbs(ink.bands.at(i).first - ink.bands.at(i - 1).first - pitch) <= pitch / 4);
    const double leftMm = ink.left / pixelsPerMm;
    const double topMm = ink.bands.first().first / pixelsPerMm;
    // Ink starts a little inside the text's box: right of its origin, below its top.
    QVERIFY2(leftMm >= 19.8 && leftMm <= 20.8, qPrintable(QString::number(leftMm)));
    QVERIFY2(topMm >= 19.8 && topMm <= 21.5, qPrintable(QString::number(topMm)));
}

// No dialog, no message, no window, no job; the page stays as it was and the program goes on.
void TstPrintingCups::clickPrintExpectingNothingVisible()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    const QStringList jobsBefore = jobFiles();
    const QString text = result.LblOnderzoeken->text();
    const QString workingDir = QDir::currentPath();
    QTemporaryDir emptyDir;
    QVERIFY(QDir::setCurrent(emptyDir.path()));

    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTest::qWait(3000); // time for a job, had one been accepted

    QDir::setCurrent(workingDir);
    QVERIFY(QDir(emptyDir.path()).isEmpty());
    QCOMPARE(jobFiles(), jobsBefore);
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_platform.endCount, 0);
    QList<QWidget *> visible;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible << window;
    }
    QCOMPARE(visible, QList<QWidget *>{&result});
    QCOMPARE(result.LblOnderzoeken->text(), text);

    QTest::mouseClick(result.CmdStart, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), &m_registry->leeftijd());
}

void TstPrintingCups::refusedJobDoesNothingVisible()
{
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());
    QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-a")}).contains(QStringLiteral("not accepting")));
    clickPrintExpectingNothingVisible();
    QVERIFY(nonEmptyLines(run(QStringLiteral("lpstat"), {QStringLiteral("-o")})).isEmpty());
}

void TstPrintingCups::noSchedulerDoesNothingVisible()
{
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    clickPrintExpectingNothingVisible();
}

QTEST_MAIN(TstPrintingCups)
#include "tst_printing_cups.moc"

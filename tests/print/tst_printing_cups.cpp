// The print button of the result page on the print path a user has: a CUPS scheduler with
// a PDF printer as its default destination, reached through the print queue that the
// desktop platform owns. cups-e2e.sh starts the private scheduler and runs one function of
// this program for each state of it; alone, the program skips.
//
// The scheduler keeps each document as it received it: that one is read back for its words,
// its font size and its place; the PDF that comes out of the printer is rendered to measure
// where the ink lies on the paper.
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "print/cupsdestination.h"
#include "print/printing.h"
#include "printedpage.h"
#include "support/asa23examples.h"
#include "support/recordingplatform.h"
#include "tenlineresult.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/types.h>

namespace {

using namespace std::chrono_literals;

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

QStringList lpstat(const QStringList &arguments)
{
    return nonEmptyLines(run(QStringLiteral("lpstat"), arguments));
}

constexpr double pointsPerCm = 72.0 / 2.54;
// Time for a job to reach the printer, had the scheduler accepted one: a job that never comes
// leaves no state to wait on, so the tests that expect none give one this long to arrive.
constexpr int jobWaitMs = 3000;
const int jobTimeLimitMs =
    static_cast<int>(std::chrono::milliseconds(PrintQueue::jobTimeLimit).count());

} // namespace

class TstPrintingCups final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void printsOneJob();
    void printsOneJobQuietly();
    void printsOnTheUsersPaper();
    void stoppedSchedulerLeavesWindowsAnswering();
    void endingWithJobPendingIsPrompt();
    void pausedQueueHoldsTheJob();
    void refusedDocumentCancelsTheJob();
    void refusedJobDoesNothingVisible();
    void unknownPaperDoesNothingVisible();
    void noDefaultDestinationDoesNothingVisible();
    void noSchedulerDoesNothingVisible();

private:
    FrmOnderzoeken &showTenLineResult();
    PrintQueue &printQueue() { return *m_printQueue; }
    QStringList jobFiles() const;
    void setSchedulerStopped(bool stopped);
    void clickPrintExpectingNoJob();

    QDir m_jobs;
    // The platform records the messages, and prints for real through the queue.
    RecordingPlatform m_platform;
    std::unique_ptr<PrintQueue> m_printQueue;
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
    m_printQueue = std::make_unique<PrintQueue>();
    m_platform.onPrint = [this](const QString &text) { m_printQueue->print(text); };
    m_registry = std::make_unique<Registry>(m_platform);
}

void TstPrintingCups::cleanup()
{
    m_registry.reset();
    m_printQueue.reset();
}

QStringList TstPrintingCups::jobFiles() const
{
    return m_jobs.entryList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
}

FrmOnderzoeken &TstPrintingCups::showTenLineResult()
{
    return ::showTenLineResult(*m_registry);
}

void TstPrintingCups::setSchedulerStopped(bool stopped)
{
    const pid_t scheduler = qEnvironmentVariableIntValue("PRINT_TEST_SCHEDULER_PID");
    QVERIFY(scheduler > 0);
    QCOMPARE(::kill(scheduler, stopped ? SIGSTOP : SIGCONT), 0);
}

void TstPrintingCups::printsOneJob()
{
    QCOMPARE(run(QStringLiteral("lpstat"), {QStringLiteral("-d")}).trimmed(),
             QStringLiteral("system default destination: pdf"));
    QVERIFY(jobFiles().isEmpty());
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    QCOMPARE(result.onderzoeken.count(QStringLiteral("\r\n")), 10);

    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs);
    QTRY_COMPARE_WITH_TIMEOUT(jobFiles().size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(lpstat({QStringLiteral("-o")}).isEmpty(), 30000);
    QCOMPARE(
        lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}).size(),
        1);
    QVERIFY(m_platform.messages.isEmpty());

    const QString pdf = m_jobs.filePath(jobFiles().first());
    QCOMPARE(printedpage::pageCount(pdf), 1);

    // The document as the scheduler received it: the page that the program sent, with the
    // heading, an empty line and the ten lines, at 12 points, starting 2 cm from the left
    // and top edges of the paper.
    const QStringList received = QDir(qEnvironmentVariable("PRINT_TEST_SPOOL"))
                                     .entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
    QCOMPARE(received.size(), 1);
    const QString sent = QDir(qEnvironmentVariable("PRINT_TEST_SPOOL")).filePath(received.first());
    QCOMPARE(printedpage::pageCount(sent), 1);
    QCOMPARE(printedpage::textLines(sent),
             QStringList{QStringLiteral("Management recommandé:")} << QString()
                                                                   << tenLines().lines);
    QCOMPARE(printedpage::fontSizes(sent), QList<int>{12});
    // The job's name, as the print queue shows it; the backend keeps it next to the job.
    QFile title(m_jobs.filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral(".title")));
    QVERIFY(title.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(title.readAll()), QStringLiteral("Examens préopératifs"));
    const QList<printedpage::Word> words = printedpage::words(sent);
    QVERIFY(!words.isEmpty());
    QVERIFY2(qAbs(words.first().xMin - 2.0 * pointsPerCm) < 1.0,
             qPrintable(QString::number(words.first().xMin)));
    QVERIFY2(qAbs(words.first().yMin - 2.0 * pointsPerCm) < 1.0,
             qPrintable(QString::number(words.first().yMin)));

    // The printer's own PDF is made by Ghostscript from the PostScript of the queue's
    // filters, with fonts whose text poppler cannot read back: its page is rendered.
    printedpage::verifyTenLinesOnPaper(pdf);
}

// The click alone, for a run under strace: no helper program, no temporary folder, nothing
// of the test's own that would touch a file. The script checks the job that comes out.
void TstPrintingCups::printsOneJobQuietly()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs);
    QVERIFY(m_platform.messages.isEmpty());
}

// The user has chosen Letter for the queue (lpoptions), whose own default is A4: the page
// sent is Letter.
void TstPrintingCups::printsOnTheUsersPaper()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs);
    QVERIFY(m_platform.messages.isEmpty());
    const QDir spool(qEnvironmentVariable("PRINT_TEST_SPOOL"));
    QTRY_COMPARE_WITH_TIMEOUT(spool.entryList({QStringLiteral("d*")}, QDir::Files).size(), 1, 5000);
    const QString sent =
        spool.filePath(spool.entryList({QStringLiteral("d*")}, QDir::Files).first());
    QCOMPARE(printedpage::pageSize(sent).toSize(), QPageSize(QPageSize::Letter).sizePoints());
}

// A print server that hangs (its scheduler stopped): the windows answer at once all along,
// and when the job has given up, no job, no message and no file, even once the server runs
// again.
void TstPrintingCups::stoppedSchedulerLeavesWindowsAnswering()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    const QStringList jobsBefore = jobFiles();
    const QStringList completedBefore =
        lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")});
    const QString workingDir = QDir::currentPath();
    QTemporaryDir emptyDir;
    QVERIFY(QDir::setCurrent(emptyDir.path()));

    setSchedulerStopped(true);
    QElapsedTimer clock;
    clock.start();
    // Two clicks: the second job waits behind the first, within the same time limit.
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    bool answered = false;
    QMetaObject::invokeMethod(
        this, [&answered] { answered = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 1000);
    QCOMPARE(printQueue().pendingJobs(), 2); // still waiting on the server
    QTest::mouseClick(result.CmdStart, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &m_registry->leeftijd(), 1000);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

    // The jobs give up within their time limit from the click, while the server still hangs.
    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs + 1000);
    QVERIFY2(clock.elapsed() < jobTimeLimitMs + 1500, qPrintable(QString::number(clock.elapsed())));
    setSchedulerStopped(false);
    QTest::qWait(jobWaitMs); // no job arrives once the server runs again

    QDir::setCurrent(workingDir);
    QVERIFY(QDir(emptyDir.path()).isEmpty());
    QVERIFY(lpstat({QStringLiteral("-o")}).isEmpty());
    QCOMPARE(lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}),
             completedBefore);
    QCOMPARE(jobFiles(), jobsBefore);
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_platform.endCount, 0);
}

// Ending the program (the pages go, then the platform and its print queue) while a job
// waits on a hung server takes a fraction of a second, and prints nothing.
void TstPrintingCups::endingWithJobPendingIsPrompt()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    const QStringList jobsBefore = jobFiles();
    setSchedulerStopped(true);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QCOMPARE(printQueue().pendingJobs(), 1);
    // The job's request on its way to the stopped server, which shows nothing of it to wait on.
    QTest::qWait(500);

    QElapsedTimer clock;
    clock.start();
    m_registry.reset();
    m_printQueue.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));

    setSchedulerStopped(false);
    QTest::qWait(jobWaitMs); // no job arrives once the server runs again
    QVERIFY(lpstat({QStringLiteral("-o")}).isEmpty());
    QCOMPARE(jobFiles(), jobsBefore);
}

// A paused queue takes the job and keeps it; the program says nothing and carries on.
void TstPrintingCups::pausedQueueHoldsTheJob()
{
    QVERIFY(
        run(QStringLiteral("lpstat"), {QStringLiteral("-p")}).contains(QStringLiteral("disabled")));
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs);
    QTRY_COMPARE_WITH_TIMEOUT(lpstat({QStringLiteral("-o")}).size(), 1, 5000);
    QVERIFY(m_platform.messages.isEmpty());
    QCOMPARE(m_platform.endCount, 0);
}

// A server that creates the job and then refuses its document (it is larger than the
// server takes): the job is cancelled, not left waiting for a document, and nothing shows.
void TstPrintingCups::refusedDocumentCancelsTheJob()
{
    const int completedBefore =
        lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}).size();
    clickPrintExpectingNoJob();
    QVERIFY(lpstat({QStringLiteral("-o")}).isEmpty());
    QCOMPARE(
        lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")}).size(),
        completedBefore + 1);
}

// No dialog, no message, no window, no job, no file; the page stays as it was and the
// program goes on.
void TstPrintingCups::clickPrintExpectingNoJob()
{
    FrmOnderzoeken &result = showTenLineResult();
    QTRY_COMPARE(QApplication::activeWindow(), &result);
    const QStringList jobsBefore = jobFiles();
    const QString text = result.LblOnderzoeken->text();
    const QString workingDir = QDir::currentPath();
    QTemporaryDir emptyDir;
    QVERIFY(QDir::setCurrent(emptyDir.path()));

    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(printQueue().pendingJobs(), 0, jobTimeLimitMs);
    QTest::qWait(jobWaitMs); // no job arrives after the queue has given up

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

// A printer that refuses jobs creates none, and the job of the user's that was held in its
// queue before stays there: a job that was never created is not cancelled, since a cancel
// without a job cancels the queue's current one.
void TstPrintingCups::refusedJobDoesNothingVisible()
{
    QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-a")})
                .contains(QStringLiteral("not accepting")));
    const QStringList held = lpstat({QStringLiteral("-o")});
    QCOMPARE(held.size(), 1);
    clickPrintExpectingNoJob();
    QCOMPARE(lpstat({QStringLiteral("-o")}), held);
}

// A queue whose paper cannot be read, neither the user's nor the printer's: no destination
// to print on, since no paper is sure to fit; the click does nothing visible.
void TstPrintingCups::unknownPaperDoesNothingVisible()
{
    const std::atomic_bool never = false;
    const CupsDestination::Bounds bounds{CupsDestination::Clock::now() + 5s, never};
    QVERIFY(!CupsDestination::findDefault(bounds));
    clickPrintExpectingNoJob();
    QVERIFY(lpstat({QStringLiteral("-o")}).isEmpty());
}

void TstPrintingCups::noDefaultDestinationDoesNothingVisible()
{
    QVERIFY(run(QStringLiteral("lpstat"), {QStringLiteral("-d")})
                .contains(QStringLiteral("no system default")));
    clickPrintExpectingNoJob();
    QVERIFY(lpstat({QStringLiteral("-o")}).isEmpty());
}

void TstPrintingCups::noSchedulerDoesNothingVisible()
{
    QVERIFY(!QFile::exists(qEnvironmentVariable("CUPS_SERVER")));
    clickPrintExpectingNoJob();
}

QTEST_MAIN(TstPrintingCups)
#include "tst_printing_cups.moc"

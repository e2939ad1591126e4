// The print button of the result page on Windows: the job goes through the print queue of
// the desktop platform to the default Windows printer. print.sh makes that printer a queue
// of a private CUPS scheduler, through Wine's spooler, and checks the page that comes out;
// alone, the program skips.
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "print/printing.h"
#include "print/tenlineresult.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QTest>

class TstPrintingWindows final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsOneJobOnTheDefaultPrinter();
};

void TstPrintingWindows::printsOneJobOnTheDefaultPrinter()
{
    if (qEnvironmentVariableIsEmpty("PRINT_TEST_WINDOWS"))
        QSKIP("needs the default printer of print.sh");
    RecordingPlatform platform;
    PrintQueue queue;
    platform.onPrint = [&queue](const QString &text) { queue.print(text); };
    Registry registry(platform);
    FrmOnderzoeken &result = showTenLineResult(registry);
    QTRY_COMPARE(QApplication::activeWindow(), &result);

    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(queue.pendingJobs(), 0, 30000);
    QVERIFY(platform.messages.isEmpty());
}

QTEST_MAIN(TstPrintingWindows)
#include "tst_printing_windows.moc"

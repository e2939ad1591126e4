// The page that a print of the ten-line result put out on a printer of a private CUPS
// scheduler, read back on the host: the check of a print made elsewhere (the Windows program
// under Wine, tests/wine/print.sh). PRINT_TEST_JOBS is the printer's folder of jobs,
// PRINT_TEST_PAPER its default paper ("A4" or "Letter"); alone, the program skips.
#include "printedpage.h"
#include "support/asa23examples.h"

#include <QDir>
#include <QPageSize>
#include <QTest>

class TstPrintedJob final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void onePageOfTheResult();

private:
    QString m_pdf;
};

void TstPrintedJob::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("PRINT_TEST_JOBS"))
        QSKIP("needs the jobs of a private scheduler");
    const QDir jobs(qEnvironmentVariable("PRINT_TEST_JOBS"));
    const QStringList pdfs = jobs.entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    m_pdf = jobs.filePath(pdfs.first());
}

void TstPrintedJob::onePageOfTheResult()
{
    QCOMPARE(printedpage::pageCount(m_pdf), 1);
    const QPageSize paper(qEnvironmentVariable("PRINT_TEST_PAPER") == u"Letter" ? QPageSize::Letter
                                                                                : QPageSize::A4);
    QCOMPARE(printedpage::pageSize(m_pdf).toSize(), paper.sizePoints());
    QStringList text = printedpage::textLines(m_pdf);
    // Wine's PostScript driver encodes the hyphen's glyph at Latin-1's soft hyphen, which
    // poppler reads back as that: on paper it is the hyphen.
    text.replaceInStrings(QStringLiteral("\u00AD"), QStringLiteral("-"));
    // Where the printer's fonts keep their text, it is the heading, an empty line and the
    // ten lines; the page itself is measured in any case.
    if (!text.join(QString()).trimmed().isEmpty())
        QCOMPARE(text,
                 QStringList{QStringLiteral("Management recommandé:")} << QString()
                                                                       << tenLines().lines);
    printedpage::verifyTenLinesOnPaper(m_pdf);
}

QTEST_GUILESS_MAIN(TstPrintedJob)
#include "tst_printedjob.moc"

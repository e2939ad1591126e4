#include "print/printing.h"

#include "print/cupsdestination.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <utility>

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double centimetresPerInch = 2.54;
constexpr int pdfDpi = 1200;
constexpr const char *jobTitle = "Examens préopératifs";

QFont printFont(double points)
{
    QFont font; // the face is left to the platform
    if (points > 0.0)
        font.setPointSizeF(points);
    return font;
}

} // namespace

PdfPrinterDevice::PdfPrinterDevice(const QPageSize &paper, Send send)
    : m_paper(paper)
    , m_send(std::move(send))
    , m_unitsPerInch(twipsPerInch) // a printer's scale mode until it is set
{
}

bool PdfPrinterDevice::setFontSize(double points)
{
    if (points <= 0.0)
        return false;
    m_points = points;
    return true;
}

bool PdfPrinterDevice::setScaleModeCentimetres()
{
    m_unitsPerInch = centimetresPerInch;
    return true;
}

bool PdfPrinterDevice::setCurrentX(double x)
{
    m_xInches = x / m_unitsPerInch;
    return true;
}

bool PdfPrinterDevice::setCurrentY(double y)
{
    m_yInches = y / m_unitsPerInch;
    return true;
}

bool PdfPrinterDevice::printText(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Block block{lines.split(u'\n'), m_xInches, m_yInches, m_points};
    // The next print would start below this one, one line lower for each line.
    const QFontMetricsF metrics(printFont(m_points));
    m_yInches += block.lines.size() * metrics.lineSpacing() / metrics.fontDpi();
    m_page.push_back(std::move(block));
    return true;
}

bool PdfPrinterDevice::endDocument()
{
    if (m_page.empty())
        return true;
    const QByteArray pdf = renderPdf(m_paper, m_page);
    m_page.clear();
    return !pdf.isEmpty() && m_send(pdf);
}

void PdfPrinterDevice::abortDocument()
{
    m_page.clear();
}

QByteArray renderPdf(const QPageSize &paper, const std::vector<PdfPrinterDevice::Block> &page)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!paper.isValid() || !buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(pdfDpi);
    writer.setTitle(QString::fromUtf8(jobTitle));
    writer.setCreator(QString::fromUtf8(jobTitle));
    // The whole sheet: positions count from its edges.
    if (!writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF())))
        return {};
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    for (const PdfPrinterDevice::Block &block : page) {
        const QFont font = printFont(block.points);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        double baseline = block.topInches * pdfDpi + metrics.ascent();
        for (const QString &line : block.lines) {
            painter.drawText(QPointF(block.leftInches * pdfDpi, baseline), line);
            baseline += metrics.lineSpacing();
        }
    }
    if (!painter.end())
        return {};
    return pdf;
}

void printDocument(PrinterDevice &printer, const QString &text)
{
    // The centimetres count from the paper's top left corner.
    const bool printed = printer.setFontSize(12) && printer.setScaleModeCentimetres()
        && printer.setCurrentX(2.0) && printer.setCurrentY(2.0) && printer.printText(text)
        && printer.endDocument();
    if (!printed)
        printer.abortDocument();
}

void printOnDefaultDestination(const QString &text, std::chrono::steady_clock::time_point deadline,
                               const std::atomic_bool &stop)
{
    const CupsDestination::Bounds bounds{deadline, stop};
    const std::unique_ptr<CupsDestination> destination = CupsDestination::findDefault(bounds);
    if (!destination)
        return;
    PdfPrinterDevice device(destination->paper(), [&destination](const QByteArray &pdf) {
        return destination->submitPdf(pdf, jobTitle);
    });
    printDocument(device, text);
}

PrintQueue::PrintQueue(QObject *parent)
    : QObject(parent)
{
    m_worker.setMaxThreadCount(1); // two clicks, two jobs, in the order of the clicks
    m_worker.setObjectName(QStringLiteral("print"));
}

PrintQueue::~PrintQueue()
{
    m_stop = true;
    m_worker.clear();       // jobs not started yet are dropped
    m_worker.waitForDone(); // a running one gives up at its next wait
}

void PrintQueue::print(const QString &text)
{
    ++m_pending;
    // Counted from the click: a print comes out soon after it or not at all, also when an
    // earlier job held the queue.
    const auto deadline = std::chrono::steady_clock::now() + jobTimeLimit;
    m_worker.start([this, text, deadline] {
        if (!m_stop)
            printOnDefaultDestination(text, deadline, m_stop);
        --m_pending;
        Q_EMIT jobDone();
    });
}

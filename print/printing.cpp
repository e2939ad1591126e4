#include "print/printing.h"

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

QFont printFont(const QFont &face, double points)
{
    QFont font = face;
    if (points > 0.0)
        font.setPointSizeF(points);
    return font;
}

} // namespace

PagePrinterDevice::PagePrinterDevice(const QFont &face)
    : m_face(face)
    , m_unitsPerInch(twipsPerInch) // a printer's scale mode until it is set
{
}

bool PagePrinterDevice::setFontSize(double points)
{
    if (points <= 0.0)
        return false;
    m_points = points;
    return true;
}

bool PagePrinterDevice::setScaleModeCentimetres()
{
    m_unitsPerInch = centimetresPerInch;
    return true;
}

bool PagePrinterDevice::setCurrentX(double x)
{
    m_xInches = x / m_unitsPerInch;
    return true;
}

bool PagePrinterDevice::setCurrentY(double y)
{
    m_yInches = y / m_unitsPerInch;
    return true;
}

bool PagePrinterDevice::printText(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    Block block{lines.split(u'\n'), m_xInches, m_yInches, m_points};
    // The next print would start below this one, one line lower for each line.
    const QFontMetricsF metrics(printFont(m_face, m_points));
    m_yInches += block.lines.size() * metrics.lineSpacing() / metrics.fontDpi();
    m_page.push_back(std::move(block));
    return true;
}

bool PagePrinterDevice::endDocument()
{
    if (m_page.empty())
        return true;
    const std::vector<Block> page = std::exchange(m_page, {});
    return render(page);
}

void PagePrinterDevice::abortDocument()
{
    m_page.clear();
}

void paintPage(QPainter &painter, double dotsPerInch,
               const std::vector<PagePrinterDevice::Block> &page, const QFont &face)
{
    for (const PagePrinterDevice::Block &block : page) {
        const QFont font = printFont(face, block.points);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        double baseline = block.topInches * dotsPerInch + metrics.ascent();
        for (const QString &line : block.lines) {
            painter.drawText(QPointF(block.leftInches * dotsPerInch, baseline), line);
            baseline += metrics.lineSpacing();
        }
    }
}

PdfPrinterDevice::PdfPrinterDevice(const QPageSize &paper, Send send)
    : PagePrinterDevice(QFont()) // the face is left to the platform
    , m_paper(paper)
    , m_send(std::move(send))
{
}

bool PdfPrinterDevice::render(const std::vector<Block> &page)
{
    const QByteArray pdf = renderPdf(m_paper, page);
    return !pdf.isEmpty() && m_send(pdf);
}

QByteArray renderPdf(const QPageSize &paper, const std::vector<PdfPrinterDevice::Block> &page)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!paper.isValid() || !buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(pdfDpi);
    writer.setTitle(QString::fromUtf8(printJobTitle));
    writer.setCreator(QString::fromUtf8(printJobTitle));
    // The whole sheet: positions count from its edges.
    if (!writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF())))
        return {};
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    paintPage(painter, pdfDpi, page, QFont());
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

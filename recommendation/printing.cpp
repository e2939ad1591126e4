/*
 * Collects lines of text with their positions and paints them on a page in one go at the end.
 * Positions become inches as soon as they are set, and device pixels only while painting, so a
 * later change of unit does not move them. Font size, unit and position must therefore be set
 * before the text that is to use them. printRecommendation runs these steps in order, and
 * printOnDefaultPrinter supplies the printer.
 */
#include "recommendation/printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double centimetresPerInch = 2.54;

QFont printFont(double points)
{
    QFont font; // the face is left to the platform
    if (points > 0.0)
        font.setPointSizeF(points);
    return font;
}

} // namespace

QtPrinterDevice::QtPrinterDevice(QPrinter &printer)
    : m_printer(printer)
    , m_unitsPerInch(twipsPerInch) // a printer's scale mode until it is set
{
    m_printer.setFullPage(true);
}

bool QtPrinterDevice::setFontSize(double points)
{
    // Zero is refused because m_points uses it for the font's own size.
    if (!m_printer.isValid() || points <= 0.0)
        return false;
    m_points = points;
    return true;
}

bool QtPrinterDevice::setScaleModeCentimetres()
{
    if (!m_printer.isValid())
        return false;
    m_unitsPerInch = centimetresPerInch;
    return true;
}

bool QtPrinterDevice::setCurrentX(double x)
{
    if (!m_printer.isValid())
        return false;
    // With centimetres set, 2.0 becomes 2.0 / 2.54, about 0.79 inches; in the initial unit, 1440
    // would be one inch.
    m_xInches = x / m_unitsPerInch;
    return true;
}

bool QtPrinterDevice::setCurrentY(double y)
{
    if (!m_printer.isValid())
        return false;
    m_yInches = y / m_unitsPerInch;
    return true;
}

double QtPrinterDevice::lineHeightInches() const
{
    const QFontMetricsF metrics(printFont(m_points), &m_printer);
    return metrics.lineSpacing() / m_printer.logicalDpiY();
}

bool QtPrinterDevice::printText(const QString &text)
{
    if (!m_printer.isValid())
        return false;
    QString lines = text;
    // The pairs go first: replacing lone carriage returns before them would turn each CR LF into
    // two breaks and add an empty line.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const double lineHeight = lineHeightInches();
    for (const QString &line : lines.split(u'\n')) {
        m_page.push_back({line, m_xInches, m_yInches, m_points});
        // The position stays below the last line, so a second printText continues there.
        m_yInches += lineHeight;
    }
    return true;
}

bool QtPrinterDevice::endDocument()
{
    // With no lines the painter never begins, so no blank sheet comes out.
    if (m_page.empty())
        return true;
    QPainter painter;
    if (!painter.begin(&m_printer)) {
        m_page.clear();
        return false;
    }
    const double dpiX = m_printer.logicalDpiX();
    const double dpiY = m_printer.logicalDpiY();
    for (const Line &line : m_page) {
        const QFont font = printFont(line.points);
        painter.setFont(font);
        // drawText places the baseline, so the ascent is added to the top: at 600 dpi, a top of
        // 0.5 inches gives 300 plus the ascent.
        const double baseline = line.topInches * dpiY + QFontMetricsF(font, &m_printer).ascent();
        painter.drawText(QPointF(line.leftInches * dpiX, baseline), line.text);
    }
    m_page.clear();
    return painter.end();
}

void QtPrinterDevice::abortDocument()
{
    m_page.clear();
}

void printRecommendation(PrinterDevice &printer, const QString &onderzoeken)
{
    const QString text = QStringLiteral("Management recommandé:") + QStringLiteral("\r\n") + onderzoeken;
    // The centimetres count from the paper's top left corner.
    const bool printed = printer.setFontSize(12) && printer.setScaleModeCentimetres()
        && printer.setCurrentX(2.0) && printer.setCurrentY(2.0) && printer.printText(text)
        && printer.endDocument();
    // The && chain stops at the first step that returns false, so no later step has run by now.
    if (!printed)
        printer.abortDocument();
}

void printOnDefaultPrinter(const QString &onderzoeken)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    // Without a usable printer QPrinter turns into a PDF writer; this program writes no file.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return;
    QtPrinterDevice device(printer);
    printRecommendation(device, onderzoeken);
}

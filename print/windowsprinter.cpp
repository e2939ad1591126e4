#include "print/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The face of the printed page on Windows. A printer's own current font there is a device
// font that Qt cannot paint with; Arial is a TrueType face that every Windows has. Where it
// is missing (Wine), Liberation Sans, of the same metrics, stands in: Wine's PostScript
// driver cannot send a face of PostScript outlines, which Qt's own fallback may pick.
QFont printerFace()
{
    QFont face;
    face.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    return face;
}

// The page painted on a printer of Qt's print support, whose origin is the paper's corner.
class QtPrinterDevice final : public PagePrinterDevice {
public:
    explicit QtPrinterDevice(QPrinter &printer)
        : PagePrinterDevice(printerFace())
        , m_printer(printer)
    {
    }

private:
    bool render(const std::vector<Block> &page) override
    {
        QPainter painter;
        if (!painter.begin(&m_printer))
            return false;
        paintPage(painter, m_printer.resolution(), page, face());
        return painter.end();
    }

    QPrinter &m_printer;
};

} // namespace

// The spooler's calls take no deadline: a job that waits on it holds only the print thread.
void printOnDefaultDestination(const QString &text, std::chrono::steady_clock::time_point deadline,
                               const std::atomic_bool &stop)
{
    if (stop || std::chrono::steady_clock::now() >= deadline)
        return;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(printJobTitle));
    printer.setCreator(QString::fromUtf8(printJobTitle));
    printer.setFullPage(true); // positions count from the paper's edges
    if (!printer.isValid())
        return;
    QtPrinterDevice device(printer);
    printDocument(device, text);
}

#pragma once
// Printing the recommendation: the heading, then the result text, on the system's default
// printer, with no dialog and no message. The print handler talks to a small printer
// interface, so that its order and its failure handling run in tests against a recording
// printer, and the real one is a QPrinter.

#include <QString>

#include <vector>

class QPrinter;

// The printer operations of the print handler. Each returns false when the printer fails;
// the handler then stops and aborts the document.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    virtual bool setFontSize(double points) = 0;
    virtual bool setScaleModeCentimetres() = 0;
    // The current position, in the current scale unit, counted from the paper's edges.
    virtual bool setCurrentX(double x) = 0;
    virtual bool setCurrentY(double y) = 0;
    // One line per line break; every line starts at the current X.
    virtual bool printText(const QString &text) = 0;
    // Releases the document to the printer.
    virtual bool endDocument() = 0;
    // Drops a document that was begun and not ended, so that nothing of it is printed.
    virtual void abortDocument() = 0;
};

// A PrinterDevice on a QPrinter, in full-page coordinates: positions count from the edge
// of the paper, as a user measures them, not from the printable area.
//
// Qt's printing on CUPS draws into a PDF and hands it over when the painter ends; it
// cannot abort a begun document (ending the painter submits it). So the page is laid out
// here and only painted, begun and ended at once, by endDocument: an aborted document never
// reaches the printer.
class QtPrinterDevice final : public PrinterDevice {
public:
    explicit QtPrinterDevice(QPrinter &printer);

    bool setFontSize(double points) override;
    bool setScaleModeCentimetres() override;
    bool setCurrentX(double x) override;
    bool setCurrentY(double y) override;
    bool printText(const QString &text) override;
    bool endDocument() override;
    void abortDocument() override;

private:
    struct Line {
        QString text;
        double leftInches;
        double topInches; // the top of the line, not its baseline
        double points;
    };

    double lineHeightInches() const;

    QPrinter &m_printer;
    double m_unitsPerInch;
    double m_points = 0.0;          // 0: the font's own size
    double m_xInches = 0.0;
    double m_yInches = 0.0;
    std::vector<Line> m_page;
};

// The Click handling of the print button: "Management recommandé:", CR LF and the result
// text, 12 points, from 2 cm / 2 cm. Any failing step ends it silently.
void printRecommendation(PrinterDevice &printer, const QString &onderzoeken);

// printRecommendation on the system's default printer; does nothing when there is none.
// It never writes a file.
void printOnDefaultPrinter(const QString &onderzoeken);

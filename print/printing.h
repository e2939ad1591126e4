#pragma once
// Printing one text on the system's default printer, with no dialog and no message: what the
// desktop platform does when the result page prints its recommendation.
//
// The printing steps talk to a small printer interface, so that their order and their
// failure handling run in tests against a recording printer. The real printer lays the page
// out in memory, renders it as a one-page PDF into a buffer and streams that to the default
// CUPS destination: no file is written at any moment. All of it runs on the worker thread of
// a PrintQueue, with every wait on the print server bounded, so that a print server that
// hangs never freezes a window nor the end of the program.

#include <QByteArray>
#include <QObject>
#include <QPageSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

// The printer operations of printDocument. Each returns false when the printer fails; the
// printing then stops and aborts the document.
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

// A PrinterDevice that keeps the page in memory and, when the document ends, renders it as
// a one-page PDF of the given paper and hands the bytes to `send`. Positions count from
// the edge of the paper, as a user measures them, not from a printable area. Nothing
// reaches `send` before the document ends, so an aborted document is never sent.
class PdfPrinterDevice final : public PrinterDevice {
public:
    using Send = std::function<bool(const QByteArray &pdf)>;
    PdfPrinterDevice(const QPageSize &paper, Send send);

    bool setFontSize(double points) override;
    bool setScaleModeCentimetres() override;
    bool setCurrentX(double x) override;
    bool setCurrentY(double y) override;
    bool printText(const QString &text) override;
    bool endDocument() override;
    void abortDocument() override;

    // One print operation: its lines, from the top left corner of its first line.
    struct Block {
        QStringList lines;
        double leftInches;
        double topInches;
        double points; // 0: the font's own size
    };

private:
    QPageSize m_paper;
    Send m_send;
    double m_unitsPerInch;
    double m_points = 0.0;
    double m_xInches = 0.0;
    double m_yInches = 0.0;
    std::vector<Block> m_page;
};

// The page as a PDF in memory; empty when it cannot be rendered.
QByteArray renderPdf(const QPageSize &paper, const std::vector<PdfPrinterDevice::Block> &page);

// One document: `text` at 12 points from 2 cm / 2 cm, then the end of the document. Any
// failing step ends it silently.
void printDocument(PrinterDevice &printer, const QString &text);

// printDocument on the default CUPS destination, at its default paper; does nothing when
// there is none, when the server fails or does not answer by `deadline`, or once `stop` is
// set. Blocks its caller: run it off the GUI thread.
void printOnDefaultDestination(const QString &text, std::chrono::steady_clock::time_point deadline,
                               const std::atomic_bool &stop);

// Print jobs, one after the other on a worker thread of their own. print() returns at once.
// Ending the queue (with the desktop platform, at the end of the program) gives up the jobs
// in progress within a fraction of a second.
class PrintQueue final : public QObject {
    Q_OBJECT
public:
    // How long one job may take, from the click to the server's answer to its last request.
    static constexpr std::chrono::seconds jobTimeLimit{10};

    explicit PrintQueue(QObject *parent = nullptr);
    ~PrintQueue() override;

    void print(const QString &text);
    int pendingJobs() const { return m_pending.load(); }

Q_SIGNALS:
    void jobDone(); // printed or given up, emitted on the worker thread

private:
    std::atomic_bool m_stop = false;
    std::atomic_int m_pending = 0;
    QThreadPool m_worker;
};

#pragma once
// Printing one text on the system's default printer, with no dialog and no message: what the
// desktop platform does when the result page prints its recommendation.
//
// The printing steps talk to a small printer interface, so that their order and their
// failure handling run in tests against a recording printer. The real printer lays the page
// out in memory and, on Linux, renders it as a one-page PDF into a buffer and streams that
// to the default CUPS destination; on Windows it paints it on the default printer through
// Qt's print support. No file is written at any moment. All of it runs on the worker thread of
// a PrintQueue, with every wait on the print server bounded, so that a print server that
// hangs never freezes a window nor the end of the program.

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QPageSize>
#include <QString>
#include <QThreadPool>

class QPainter;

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

// A PrinterDevice that keeps the page in memory and hands it, when the document ends, to
// the printer's own rendering. Positions count from the edge of the paper, as a user
// measures them, not from a printable area. Nothing is rendered before the document ends,
// so an aborted document never reaches the printer.
class PagePrinterDevice : public PrinterDevice {
public:
    // `face` is the printer's face; its size is the document's.
    explicit PagePrinterDevice(const QFont &face);

    bool setFontSize(double points) final;
    bool setScaleModeCentimetres() final;
    bool setCurrentX(double x) final;
    bool setCurrentY(double y) final;
    bool printText(const QString &text) final;
    bool endDocument() final;
    void abortDocument() final;

    // One print operation: its lines, from the top left corner of its first line.
    struct Block {
        QStringList lines;
        double leftInches;
        double topInches;
        double points; // 0: the font's own size
    };

protected:
    const QFont &face() const { return m_face; }

private:
    // Puts the page on paper; false when the printer fails.
    virtual bool render(const std::vector<Block> &page) = 0;

    QFont m_face;
    double m_unitsPerInch;
    double m_points = 0.0;
    double m_xInches = 0.0;
    double m_yInches = 0.0;
    std::vector<Block> m_page;
};

// Paints the page's blocks in `face` on the device of `painter`, whose origin is the
// paper's top left corner, at `dotsPerInch`. The one drawing of the printed page.
void paintPage(QPainter &painter, double dotsPerInch,
               const std::vector<PagePrinterDevice::Block> &page, const QFont &face);

// The page rendered as a one-page PDF of the given paper in the default face, whose bytes go
// to `send`.
class PdfPrinterDevice final : public PagePrinterDevice {
public:
    using Send = std::function<bool(const QByteArray &pdf)>;
    PdfPrinterDevice(const QPageSize &paper, Send send);

private:
    bool render(const std::vector<Block> &page) override;

    QPageSize m_paper;
    Send m_send;
};

// The page as a PDF in memory; empty when it cannot be rendered.
QByteArray renderPdf(const QPageSize &paper, const std::vector<PdfPrinterDevice::Block> &page);

// The name of every job, as the print queue shows it.
inline constexpr const char *printJobTitle = "Examens préopératifs";

// One document: `text` at 12 points from 2 cm / 2 cm, then the end of the document. Any
// failing step ends it silently.
void printDocument(PrinterDevice &printer, const QString &text);

// printDocument on the system's default printer, at its default paper: the default CUPS
// destination on Linux (cupsdestination.cpp), the default Windows printer through Qt's print
// support on Windows (windowsprinter.cpp). Does nothing when there is none, when the
// printer fails or, where the platform lets a wait be bounded, does not answer by
// `deadline`, or once `stop` is set. Blocks its caller: run it off the GUI thread.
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

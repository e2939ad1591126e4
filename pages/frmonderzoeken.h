#pragma once

#include "kit/pageframe.h"

#include <QElapsedTimer>

class PrinterDevice;
class QLabel;
class PrintQueue;

// The result page: the recommendation for the patient whom the answers describe, rebuilt
// from the answers of all pages whenever the page is shown, every time it becomes the
// active window and at each print, so that it never shows or prints an earlier patient's.
class FrmOnderzoeken final : public PageFrame {
    Q_OBJECT
public:
    explicit FrmOnderzoeken(PageSet &pages);

    QString onderzoeken; // the result text: each item as CR LF + its text

    QLabel *LblOnderzoeken = nullptr;
    QPushButton *CmdStart = nullptr;
    QPushButton *CmdPrint = nullptr;

    // Where the print button prints: the system's default printer, unless another device
    // is handed in (not owned; it must outlive its use here).
    void setPrinter(PrinterDevice *printer) { m_printer = printer; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void activated() override;
    Decision decideNext() override { return Page::Onderzoeken; } // no arrow buttons

    void AdviesAsa1();
    void AdviesAsa23();
    void WisAntwoorden();
    void buildRecommendation();
    void showRecommendation(const std::string &text);
    void cmdStartPressed();
    void cmdStartClicked();
    void cmdPrintClicked();

    PrinterDevice *m_printer = nullptr;
    QElapsedTimer m_shownSince;  // since the page was last shown
    bool m_startTooSoon = false; // "DEBUT" was pressed within a double click of that
    PrintQueue *m_printQueue = nullptr;
};

#pragma once

#include "questionnaire/pageframe.h"

class QLabel;

// The result page: the recommendation for the patient whom the answers describe, rebuilt
// from the answers of all pages every time the page becomes the active window.
class FrmOnderzoeken final : public PageFrame {
    Q_OBJECT
public:
    FrmOnderzoeken();

    QString onderzoeken; // the result text: each item as CR LF + its text

    QLabel *LblOnderzoeken = nullptr;
    QPushButton *CmdStart = nullptr;
    QPushButton *CmdPrint = nullptr;

private:
    void activated() override;
    Beslissing volgende() override { return Pagina::Onderzoeken; } // no arrow buttons
    Pagina vorige() const override { return Pagina::Onderzoeken; }

    void AdviesAsa1();
    void AdviesAsa23();
    void WisAntwoorden();
    void toonOnderzoeken(const std::string &tekst);
    void cmdStartClicked();
    void cmdPrintClicked();
};

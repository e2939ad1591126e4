#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QList>

class QCheckBox;

// Page 6 on the ASA 2 and 3 path: the medications, any number of them.
class FrmGeneesmiddelen final : public PageFrame, public GeneesmiddelenAnswers {
    Q_OBJECT
public:
    explicit FrmGeneesmiddelen(PageSet &pages);

    // The caption of the box that sets `field`.
    static QString caption(bool GeneesmiddelenAnswers::*field);

    QCheckBox *ChkDiuretica = nullptr;
    QCheckBox *ChkLaxativa = nullptr;
    QCheckBox *ChkAnticoagulantia = nullptr;
    QCheckBox *ChkDigitalis = nullptr;
    QCheckBox *ChkCorticoiden = nullptr;
    QCheckBox *ChkAnti_aritmica = nullptr;
    QCheckBox *ChkAntidepressiva = nullptr;
    QCheckBox *ChkNeuroleptica = nullptr;
    QCheckBox *ChkAnthracyclines = nullptr;
    QCheckBox *ChkB_Blokkers = nullptr; // drawn and tickable, recorded nowhere

    // The ticked boxes, "beta-bloquants" too.
    QString answerWords() const override;
    void clearAnswers() override;

private:
    Decision decideNext() override { return Page::Anesthesie; }

    // The ten boxes, in the page's table order.
    QList<QCheckBox *> checkBoxes() const;
};

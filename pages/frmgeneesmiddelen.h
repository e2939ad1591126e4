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

    QCheckBox *const ChkDiuretica;
    QCheckBox *const ChkLaxativa;
    QCheckBox *const ChkAnticoagulantia;
    QCheckBox *const ChkDigitalis;
    QCheckBox *const ChkCorticoiden;
    QCheckBox *const ChkAnti_aritmica;
    QCheckBox *const ChkAntidepressiva;
    QCheckBox *const ChkNeuroleptica;
    QCheckBox *const ChkAnthracyclines;
    QCheckBox *const ChkB_Blokkers; // drawn and tickable, recorded nowhere

    // The ticked boxes.
    QString answerWords() const override;

    // The ten boxes, in the page's table order.
    QList<QCheckBox *> checkBoxes() const;

private:
    Decision decideNext() override { return Page::Anesthesie; }
};

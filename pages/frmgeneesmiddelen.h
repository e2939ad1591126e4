#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QList>

class ControlGroup;
class QCheckBox;

// Page 6 on the ASA 2 and 3 path: the medications, any number of them.
class FrmGeneesmiddelen final : public PageFrame, public GeneesmiddelenAnswers {
    Q_OBJECT
    // The group of the page's check boxes: made before them, so declared before them.
    ControlGroup *const m_boxes;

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

    // The ticked boxes, "beta-bloquants" too.
    QString answerWords() const override;
    void clearAnswers() override;

private:
    Decision decideNext() override { return Page::Anesthesie; }

    // The ten boxes, in the page's table order.
    QList<QCheckBox *> checkBoxes() const;
};

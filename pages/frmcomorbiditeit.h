#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QList>

class QButtonGroup;
class QCheckBox;

// Page 5 on the ASA 2 and 3 path: any number of ten comorbidities; three of them carry a
// group of sub-options coupled to their check box.
class FrmComorbiditeit final : public PageFrame, public ComorbiditeitAnswers {
    Q_OBJECT
public:
    explicit FrmComorbiditeit(PageSet &pages);

    // The caption of the box or sub-option that sets `field`.
    static QString caption(bool ComorbiditeitAnswers::*field);

    QCheckBox *ChkHypertensie = nullptr;
    QCheckBox *ChkHartlijden = nullptr;
    QCheckBox *ChkRevascularisatie = nullptr;
    QCheckBox *ChkHartfalen = nullptr;
    QCheckBox *ChkTia_cva = nullptr;
    QCheckBox *ChkDiabetes = nullptr;
    QCheckBox *ChkNierlijden = nullptr;
    QCheckBox *ChkLonglijden = nullptr;
    QCheckBox *ChkAnemie = nullptr;
    QCheckBox *ChkLeverziekte = nullptr;
    QWidget *Frame2 = nullptr; // holds OptInsuline
    QWidget *Frame3 = nullptr; // holds OptNierlijden
    QWidget *Frame4 = nullptr; // holds OptLonglijden
    QButtonGroup *OptInsuline = nullptr;
    QButtonGroup *OptNierlijden = nullptr;
    QButtonGroup *OptLonglijden = nullptr;

    // The ticked boxes, each with its chosen sub-option.
    QString answerWords() const override;
    // A box unticked here runs its own handling at once; the groups and fields are cleared
    // again after, so the end state does not depend on it.
    void clearAnswers() override;

private:
    Decision decideNext() override { return Page::Geneesmiddelen; }

    // The ten boxes, in the page's table order, and the three groups of sub-options.
    QList<QCheckBox *> checkBoxes() const;
    QList<QButtonGroup *> subOptionGroups() const;

    void buildSubOptions();
    void coupleSubOptions(QCheckBox *box, bool ComorbiditeitAnswers::*field, QButtonGroup *group,
                          std::initializer_list<bool ComorbiditeitAnswers::*> details);
    void tickForSubOption(QCheckBox *box, bool chosen);
    bool chooseInsuline(int index);
    bool chooseNierlijden(int index);
    bool chooseLonglijden(int index);
};

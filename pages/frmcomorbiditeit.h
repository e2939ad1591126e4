#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QList>

class QButtonGroup;
class ControlGroup;
class QCheckBox;

// Page 5 on the ASA 2 and 3 path: any number of ten comorbidities; three of them carry a
// group of sub-options coupled to their check box.
class FrmComorbiditeit final : public PageFrame, public ComorbiditeitAnswers {
    Q_OBJECT
    // The group of the page's check boxes: made before them, so declared before them.
    ControlGroup *const m_boxes;

public:
    explicit FrmComorbiditeit(PageSet &pages);

    // The caption of the box or sub-option that sets `field`.
    static QString caption(bool ComorbiditeitAnswers::*field);

    QCheckBox *const ChkHypertensie;
    QCheckBox *const ChkHartlijden;
    QCheckBox *const ChkRevascularisatie;
    QCheckBox *const ChkHartfalen;
    QCheckBox *const ChkTia_cva;
    QCheckBox *const ChkDiabetes;
    QCheckBox *const ChkNierlijden;
    QCheckBox *const ChkLonglijden;
    QCheckBox *const ChkAnemie;
    QCheckBox *const ChkLeverziekte;
    QWidget *const Frame2; // holds OptInsuline
    QWidget *const Frame3; // holds OptNierlijden
    QWidget *const Frame4; // holds OptLonglijden
    QButtonGroup *const OptInsuline;
    QButtonGroup *const OptNierlijden;
    QButtonGroup *const OptLonglijden;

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

    void connectSubOptions();
    void coupleSubOptions(QCheckBox *box, bool ComorbiditeitAnswers::*field, QButtonGroup *group,
                          std::initializer_list<bool ComorbiditeitAnswers::*> details);
    void tickForSubOption(QCheckBox *box, bool chosen);
    bool chooseInsuline(int index);
    bool chooseNierlijden(int index);
    bool chooseLonglijden(int index);
};

#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QPointer>

class FrmCalc;
class QButtonGroup;

// Page 4: obesity, with the button of the BMI calculator.
class FrmObees final : public PageFrame, public ObeesAnswer {
    Q_OBJECT
public:
    explicit FrmObees(PageSet &pages);

    QButtonGroup *OptObees = nullptr;
    QPushButton *CmdCalc = nullptr;

private:
    Decision decideNext() override;
    void cmdCalcClicked();

    QPointer<FrmCalc> m_calc; // the calculator while it is open
};

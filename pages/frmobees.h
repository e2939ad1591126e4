#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

class Registry;

// Page 4: obesity, with the button of the BMI calculator.
class FrmObees final : public CodedQuestionPage, public ObeesAnswer {
    Q_OBJECT
public:
    // The ASA class, from page 3 of `registry`, decides where Next goes.
    explicit FrmObees(Registry &registry);

    QButtonGroup *const OptObees;
    QPushButton *const CmdCalc;
};

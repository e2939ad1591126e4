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

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);
    // The question in bold at the top of the page: "oui" alone says nothing.
    static QString question();

    QButtonGroup *const OptObees;
    QPushButton *const CmdCalc;
};

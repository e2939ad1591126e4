#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

#include <QPointer>

class FrmCalc;
class QButtonGroup;
class Registry;

// Page 4: obesity, with the button of the BMI calculator.
class FrmObees final : public PageFrame, public ObeesAnswer {
    Q_OBJECT
public:
    // The ASA class, from page 3 of `registry`, decides where Next goes.
    explicit FrmObees(Registry &registry);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(obees)); }
    // The question in bold at the top of the page: "oui" alone says nothing.
    static QString question() { return QStringLiteral("Le patient est-il obèse? (BMI > 30)"); }

    QButtonGroup *OptObees = nullptr;
    QPushButton *CmdCalc = nullptr;

private:
    Decision decideNext() override;
    void cmdCalcClicked();

    Registry &m_registry;
    QPointer<FrmCalc> m_calc; // the calculator while it is open
};

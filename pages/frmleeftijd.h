#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 1: the age band. Also holds `maximaal`, the flag shared by all pages.
class FrmLeeftijd final : public PageFrame, public LeeftijdAnswer {
    Q_OBJECT
public:
    explicit FrmLeeftijd(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(leeftijd)); }

    QButtonGroup *OptLeeftijd = nullptr;

private:
    Decision decideNext() override;
};

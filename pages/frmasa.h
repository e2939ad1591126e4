#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 3: the ASA class, with "?" for the ASA classes.
class FrmAsa final : public PageFrame, public AsaAnswer {
    Q_OBJECT
public:
    explicit FrmAsa(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(asa)); }

    QButtonGroup *OptAsa = nullptr;
    QPushButton *CmdInfo = nullptr;

private:
    Decision decideNext() override;
    void cmdInfoClicked();
};

#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 2: the kind of surgery, with "?" for the grades of surgery.
class FrmHeelkunde final : public PageFrame, public HeelkundeAnswer {
    Q_OBJECT
public:
    explicit FrmHeelkunde(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(heelkunde)); }

    QButtonGroup *OptHeelkunde = nullptr;
    QPushButton *CmdInfo = nullptr;

private:
    Decision decideNext() override;
    void cmdInfoClicked();
};

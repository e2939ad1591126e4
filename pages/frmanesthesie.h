#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 7 on the ASA 2 and 3 path: the planned kind of anaesthesia.
class FrmAnesthesie final : public PageFrame, public AnesthesieAnswer {
    Q_OBJECT
public:
    explicit FrmAnesthesie(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(anesthesie)); }

    QButtonGroup *OptAnesthesie = nullptr;

private:
    Decision decideNext() override;
};

#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 5 on the ASA 1 path: a history of anaemia or a recent loss of blood.
class FrmAnemie final : public PageFrame, public AnemieAnswer {
    Q_OBJECT
public:
    explicit FrmAnemie(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);

    QString answerWords() const override { return answeredAs(optionCaption(anemie)); }
    // The question in bold at the top of the page: "oui" alone says nothing.
    static QString question()
    {
        return QStringLiteral("Y a-t-il un antécédent d'anémie ou une perte de sang récente?");
    }

    QButtonGroup *OptAnemie = nullptr;

private:
    Decision decideNext() override;
};

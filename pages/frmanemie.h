#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 5 on the ASA 1 path: a history of anaemia or a recent loss of blood.
class FrmAnemie final : public CodedQuestionPage, public AnemieAnswer {
    Q_OBJECT
public:
    explicit FrmAnemie(PageSet &pages);

    // The caption of the option whose choice records `code`.
    static QString optionCaption(Code code);
    // The question in bold at the top of the page: "oui" alone says nothing.
    static QString question();

    QButtonGroup *const OptAnemie;
};

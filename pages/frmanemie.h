#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 5 on the ASA 1 path: a history of anaemia or a recent loss of blood.
class FrmAnemie final : public CodedQuestionPage, public AnemieAnswer {
    Q_OBJECT
public:
    explicit FrmAnemie(PageSet &pages);

    QButtonGroup *const OptAnemie;
};

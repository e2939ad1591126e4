#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 3: the ASA class, with "?" for the ASA classes.
class FrmAsa final : public CodedQuestionPage, public AsaAnswer {
    Q_OBJECT
public:
    explicit FrmAsa(PageSet &pages);

    QButtonGroup *const OptAsa;
    QPushButton *const CmdInfo;
};

#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 2: the kind of surgery, with "?" for the grades of surgery.
class FrmHeelkunde final : public CodedQuestionPage, public HeelkundeAnswer {
    Q_OBJECT
public:
    explicit FrmHeelkunde(PageSet &pages);

    QButtonGroup *const OptHeelkunde;
    QPushButton *const CmdInfo;
};

#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 7 on the ASA 2 and 3 path: the planned kind of anaesthesia.
class FrmAnesthesie final : public CodedQuestionPage, public AnesthesieAnswer {
    Q_OBJECT
public:
    explicit FrmAnesthesie(PageSet &pages);

    QButtonGroup *const OptAnesthesie;
};

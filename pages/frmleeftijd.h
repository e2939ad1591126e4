#pragma once

#include "core/answers.h"
#include "pages/codedquestionpage.h"

// Page 1: the age band. Also holds `maximaal`, the flag shared by all pages.
class FrmLeeftijd final : public CodedQuestionPage, public LeeftijdAnswer {
    Q_OBJECT
public:
    explicit FrmLeeftijd(PageSet &pages);

    QButtonGroup *const OptLeeftijd;
};

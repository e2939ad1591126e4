#pragma once

#include "core/answers.h"
#include "questionnaire/pageframe.h"

class QButtonGroup;

// Page 1: the age band. Also holds `maximaal`, the flag shared by all pages.
class FrmLeeftijd final : public PageFrame, public LeeftijdAntwoord {
    Q_OBJECT
public:
    FrmLeeftijd();

    QButtonGroup *OptLeeftijd = nullptr;

private:
    Beslissing volgende() override;
};

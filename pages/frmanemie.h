#pragma once

#include "core/answers.h"
#include "kit/pageframe.h"

class QButtonGroup;

// Page 5 on the ASA 1 path: a history of anaemia or a recent loss of blood.
class FrmAnemie final : public PageFrame, public AnemieAnswer {
    Q_OBJECT
public:
    explicit FrmAnemie(PageSet &pages);

    QButtonGroup *OptAnemie = nullptr;

private:
    Decision decideNext() override;
};

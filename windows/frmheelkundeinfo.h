#pragma once

#include "windows/referencepopup.h"

// The grades of surgery with a few examples each; its button opens the detailed list.
class FrmHeelkundeInfo final : public ReferencePopup {
    Q_OBJECT
public:
    FrmHeelkundeInfo(ActivationTracker &activation, QWidget &page);

    QPushButton *const CmdUitgebreid;
};

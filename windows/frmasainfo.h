#pragma once

#include "windows/referencepopup.h"

// The ASA classes 1 to 3 in one line each; its button opens the table of examples.
class FrmAsaInfo final : public ReferencePopup {
    Q_OBJECT
public:
    FrmAsaInfo(ActivationTracker &activation, QWidget &page);

    QPushButton *const CmdUitgebreid;
};

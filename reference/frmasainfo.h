#pragma once

#include "reference/referencepopup.h"

// The ASA classes 1 to 3 in one line each; its button opens the table of examples.
class FrmAsaInfo final : public ReferencePopup {
    Q_OBJECT
public:
    FrmAsaInfo();

    QPushButton *CmdUitgebreid = nullptr;
};

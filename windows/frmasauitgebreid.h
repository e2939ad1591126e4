#pragma once

#include "windows/referencepopup.h"

// Typical findings for ASA grades 2 and 3, by organ system: a grid of 3 columns, 10 rows.
class FrmAsaUitgebreid final : public ReferencePopup {
    Q_OBJECT
public:
    FrmAsaUitgebreid(ActivationTracker &activation, QWidget &page);
};

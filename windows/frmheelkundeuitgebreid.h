#pragma once

#include "windows/referencepopup.h"

// The example procedures of the three grades of surgery, in three columns.
class FrmHeelkundeUitgebreid final : public ReferencePopup {
    Q_OBJECT
public:
    FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page);

    QLabel *LblMinor = nullptr;
    QLabel *LblIntermediate = nullptr;
    QLabel *LblMajor = nullptr;

private:
    void loadLists();
};

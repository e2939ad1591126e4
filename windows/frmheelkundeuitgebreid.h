#pragma once

#include "windows/referencepopup.h"

// The example procedures of the three grades of surgery, in three columns.
class FrmHeelkundeUitgebreid final : public ReferencePopup {
    Q_OBJECT
public:
    FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page);

    QLabel *const LblMinor;
    QLabel *const LblIntermediate;
    QLabel *const LblMajor;

private:
    void loadLists();
};

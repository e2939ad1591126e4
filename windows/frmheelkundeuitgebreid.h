#pragma once

#include "windows/referencepopup.h"
#include "windows/spokenlists.h"

#include <optional>

// The example procedures of the three grades of surgery, in three columns.
class FrmHeelkundeUitgebreid final : public ReferencePopup {
    Q_OBJECT
public:
    FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page);

    SpokenListLabel *const LblMinor;
    SpokenListLabel *const LblIntermediate;
    SpokenListLabel *const LblMajor;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    SpokenListLabel *listCell(const char *name) const;
    void loadLists();

    std::optional<SpokenLists> m_spoken; // the lists as a screen reader reads them
};

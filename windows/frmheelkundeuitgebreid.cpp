#include "windows/frmheelkundeuitgebreid.h"

#include "windows/surgerylists.h"

#include <QLabel>

using enum Cell::Weight;
using enum Cell::Alignment;

// The list cells are empty here; the lists come in when the window loads.
static constexpr Cell cells[] = {
    {"Label1", "MINOR", 0, 0, 4335, 255, 8.25, Bold, Centred},
    {"LblMinor", "", 0, 240, 4335, 7695, 8.25, Normal, Left},
    {"Label2", "INTERMEDIATE", 4320, 0, 3975, 255, 8.25, Bold, Centred},
    {"LblIntermediate", "", 4320, 240, 3975, 7695, 8.25, Normal, Left},
    {"Label3", "MAJOR", 8280, 0, 4815, 255, 8.25, Bold, Centred},
    {"LblMajor", "", 8280, 240, 4815, 7695, 8.25, Normal, Left},
};

// Each list said with its grade.
static constexpr HeadedCell headed[] = {
    {"LblMinor", {"Label1"}},
    {"LblIntermediate", {"Label2"}},
    {"LblMajor", {"Label3"}},
};

FrmHeelkundeUitgebreid::FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmHeelkundeUitgebreid"), QSize(13110, 7935),
                     cells)
    , LblMinor(cell("LblMinor"))
    , LblIntermediate(cell("LblIntermediate"))
    , LblMajor(cell("LblMajor"))
{
    setAccessibleName(QStringLiteral("Exemples détaillés des degrés de chirurgie"));
    loadLists();
    nameAfterHeadings(headed);
}

// Every opening is a new window, so the lists are built anew each time.
void FrmHeelkundeUitgebreid::loadLists()
{
    LblMinor->setText(QString::fromStdString(listText(minorItems())));
    LblIntermediate->setText(QString::fromStdString(listText(intermediateItems())));
    LblMajor->setText(QString::fromStdString(listText(majorItems())));
}

/*
 * Sets the three grades of surgery beside short examples and leads on to the detailed lists. One
 * table fixes texts and places, the other ties the examples to their grade by cell name. The
 * constructor feeds both to the base, then connects the button.
 */
#include "windows/frmheelkundeinfo.h"

#include "windows/frmheelkundeuitgebreid.h"

using enum Cell::Weight;
using enum Cell::Alignment;

static constexpr Cell cells[] = {
    {"Label1", "mineure", 120, 120, 1455, 615, 9.75, Bold, Centred},
    {"Label3", "p.e. excision d'une lésion cutanée", 1560, 120, 4095, 615, 9.75, Normal, Centred},
    {"Label2", "intermédiaire", 120, 720, 1455, 615, 9.75, Bold, Centred},
    {"Label4", "p.e. hernie, varicectomie, polypectomie", 1560, 720, 4095, 615, 9.75, Normal,
     Centred},
    {"Label5", "majeure", 120, 1320, 1455, 855, 9.75, Bold, Centred},
    {"Label6",
     "p.e. HRT abdominale, thyroïdectomie, laminectomie, résection endoscopique de la prostate",
     1560, 1320, 4095, 855, 9.75, Normal, Centred},
};

// Each grade's examples said with the grade.
static constexpr HeadedCell headed[] = {
    {"Label3", {"Label1"}},
    {"Label4", {"Label2"}},
    {"Label6", {"Label5"}},
};

// The button starts at 2280, 105 below the end of the last row (1320 + 855 = 2175), so a taller
// row means moving the button and raising the window height of 2880.
FrmHeelkundeInfo::FrmHeelkundeInfo(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmHeelkundeInfo"), QSize(5775, 2880), cells)
    , CmdUitgebreid(
          detailsButton(QStringLiteral("liste détaillée des exemples"), 480, 2280, 4815, 495))
{
    setAccessibleName(QStringLiteral("Degrés de chirurgie"));
    nameAfterHeadings(headed);
    connect(CmdUitgebreid, &QPushButton::clicked, this,
            [this] { openPopup<FrmHeelkundeUitgebreid>(this->activation(), this->page(), *this); });
}

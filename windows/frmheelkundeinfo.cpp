#include "windows/frmheelkundeinfo.h"

#include "windows/frmheelkundeuitgebreid.h"

using enum Cel::Gewicht;
using enum Cel::Uitlijning;

static constexpr Cel cellen[] = {
    {"Label1", "mineure", 120, 120, 1455, 615, 9.75, Vet, Gecentreerd},
    {"Label3", "p.e. excision d'une lésion cutanée", 1560, 120, 4095, 615, 9.75, Normaal,
     Gecentreerd},
    {"Label2", "intermédiaire", 120, 720, 1455, 615, 9.75, Vet, Gecentreerd},
    {"Label4", "p.e. hernie, varicectomie, polypectomie", 1560, 720, 4095, 615, 9.75, Normaal,
     Gecentreerd},
    {"Label5", "majeure", 120, 1320, 1455, 855, 9.75, Vet, Gecentreerd},
    {"Label6",
     "p.e. HRT abdominale, thyroïdectomie, laminectomie, résection endoscopique de la prostate",
     1560, 1320, 4095, 855, 9.75, Normaal, Gecentreerd},
};

FrmHeelkundeInfo::FrmHeelkundeInfo(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmHeelkundeInfo"), QSize(5775, 2880))
{
    setAccessibleName(QStringLiteral("Degrés de chirurgie"));
    ReferencePopup::cellen(::cellen);
    CmdUitgebreid =
        uitgebreidKnop(QStringLiteral("liste détaillée des exemples"), 480, 2280, 4815, 495);
    connect(CmdUitgebreid, &QPushButton::clicked, this,
            [this] { openPopup<FrmHeelkundeUitgebreid>(this->activation(), this->page(), *this); });
}

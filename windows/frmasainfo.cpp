#include "windows/frmasainfo.h"

#include "windows/frmasauitgebreid.h"

using enum Cel::Gewicht;
using enum Cel::Uitlijning;

static constexpr Cel cellen[] = {
    {"Label2", "ASA 1", 120, 120, 855, 855, 9.75, Vet, Gecentreerd},
    {"Label4", "en bonne santé", 960, 120, 4695, 855, 9.75, Normaal, Gecentreerd},
    {"Label1", "ASA 2", 120, 960, 855, 855, 9.75, Vet, Gecentreerd},
    {"Label3", "affection mineure; sans répercussion sur la vie journalière", 960, 960, 4695, 855,
     9.75, Normaal, Gecentreerd},
    {"Label5", "ASA 3", 120, 1800, 855, 855, 9.75, Vet, Gecentreerd},
    {"Label6", "affection majeure; avec répercussion sur la vie journalière", 960, 1800, 4695, 855,
     9.75, Normaal, Gecentreerd},
};

FrmAsaInfo::FrmAsaInfo(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmAsaInfo"), QSize(5775, 3375))
{
    setAccessibleName(QStringLiteral("Classes ASA"));
    ReferencePopup::cellen(::cellen);
    CmdUitgebreid =
        uitgebreidKnop(QStringLiteral("liste détaillee des exemples"), 480, 2760, 4815, 495);
    connect(CmdUitgebreid, &QPushButton::clicked, this,
            [this] { openPopup<FrmAsaUitgebreid>(this->activation(), this->page(), *this); });
}

#include "windows/frmheelkundeuitgebreid.h"

#include "windows/heelkundelijsten.h"

#include <QLabel>

using enum Cel::Gewicht;
using enum Cel::Uitlijning;

// The list cells are empty here; the lists come in when the window loads.
static constexpr Cel cellen[] = {
    {"Label1", "MINOR", 0, 0, 4335, 255, 8.25, Vet, Gecentreerd},
    {"LblMinor", "", 0, 240, 4335, 7695, 8.25, Normaal, Links},
    {"Label2", "INTERMEDIATE", 4320, 0, 3975, 255, 8.25, Vet, Gecentreerd},
    {"LblIntermediate", "", 4320, 240, 3975, 7695, 8.25, Normaal, Links},
    {"Label3", "MAJOR", 8280, 0, 4815, 255, 8.25, Vet, Gecentreerd},
    {"LblMajor", "", 8280, 240, 4815, 7695, 8.25, Normaal, Links},
};

FrmHeelkundeUitgebreid::FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmHeelkundeUitgebreid"), QSize(13110, 7935))
{
    setAccessibleName(QStringLiteral("Exemples détaillés des degrés de chirurgie"));
    ReferencePopup::cellen(::cellen);
    LblMinor = cel("LblMinor");
    LblIntermediate = cel("LblIntermediate");
    LblMajor = cel("LblMajor");
    laden();
}

// Every opening is a new window, so the lists are built anew each time.
void FrmHeelkundeUitgebreid::laden()
{
    LblMinor->setText(QString::fromStdString(lijstTekst(minorItems())));
    LblIntermediate->setText(QString::fromStdString(lijstTekst(intermediateItems())));
    LblMajor->setText(QString::fromStdString(lijstTekst(majorItems())));
}

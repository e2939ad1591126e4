#include "core/adviesasa1.h"

#include "core/codes.h"
#include "core/resulttext.h"

std::string adviesAsa1(const LeeftijdAntwoord &leeftijd, const HeelkundeAntwoord &heelkunde,
                       const ObeesAntwoord &obees, const AnemieAntwoord &anemie)
{
    ResultText tekst;
    if (leeftijd.leeftijd == codes::leeftijd51_60)
        tekst.append("- faire  un ECG");
    else if (leeftijd.leeftijd == codes::leeftijd61_70
             || leeftijd.leeftijd == codes::leeftijdBoven70)
        tekst.append("- faire une fonction rénale, K+ et ECG");
    if (obees.obees == codes::oui)
        tekst.append("- faire une glycémie");
    if (anemie.anemie == codes::oui || heelkunde.heelkunde == codes::majeure)
        tekst.append("- faire un Cofo");
    if (heelkunde.heelkunde == codes::urogenitale)
        tekst.append("- faire un sédiment urinaire");
    return std::move(tekst).finish();
}

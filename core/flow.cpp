#include "core/flow.h"

#include "core/codes.h"

std::string Refusal::prompt() const
{
    return firstLine + "\r\nVoulez-vous fermer le programme?";
}

Decision nextFromLeeftijd(Code leeftijd)
{
    if (leeftijd == 0)
        return Prompt{"Sélectionnez un âge"};
    if (leeftijd == codes::leeftijdOnder16)
        return Refusal{"âge < 16", "Ce programme n'est pas utilisable pour cette tranche d'âge."};
    return Pagina::Heelkunde;
}

Decision nextFromHeelkunde(Code heelkunde)
{
    if (heelkunde == 0)
        return Prompt{"Sélectionnez une chirurgie"};
    if (heelkunde == codes::cardiothoracique)
        return Refusal{"chirurgie cardiothoracique",
                       "Ce programme n'est pas utilisable pour cette chirurgie."};
    return Pagina::Asa;
}

Decision nextFromAsa(Code asa)
{
    if (asa == 0)
        return Prompt{"Sélectionnez une classification ASA"};
    if (asa == codes::asa4)
        return Refusal{"ASA 4", "Ce programme n'est pas utilisable pour cette classification ASA."};
    return Pagina::Obees;
}

Decision nextFromObees(Code obees, Code asa)
{
    if (obees == 0)
        return Prompt{"Sélectionnez si le patient est obèse"};
    // Only ASA 1, 2 and 3 get past the ASA page.
    return asa == codes::asa1 ? Pagina::Anemie : Pagina::Comorbiditeit;
}

Decision nextFromAnemie(Code anemie)
{
    if (anemie == 0)
        return Prompt{
            "Sélectionnez si le patient a un antécédent d'anémie ou une perte de sang récente"};
    return Pagina::Onderzoeken;
}

Decision nextFromAnesthesie(Code anesthesie)
{
    if (anesthesie == 0)
        return Prompt{"Sélectionnez une anesthésie"};
    return Pagina::Onderzoeken;
}

std::optional<Pagina> previousPage(Pagina page)
{
    switch (page) {
    case Pagina::Leeftijd:
        return std::nullopt;
    case Pagina::Heelkunde:
        return Pagina::Leeftijd;
    case Pagina::Asa:
        return Pagina::Heelkunde;
    case Pagina::Obees:
        return Pagina::Asa;
    case Pagina::Anemie: // both paths branch after the obesity page
    case Pagina::Comorbiditeit:
        return Pagina::Obees;
    case Pagina::Geneesmiddelen:
        return Pagina::Comorbiditeit;
    case Pagina::Anesthesie:
        return Pagina::Geneesmiddelen;
    case Pagina::Onderzoeken:
        return std::nullopt;
    }
    return std::nullopt;
}

/*
 * Decides the step after a coded question from the recorded codes alone, keeping no state. Each
 * decision first turns an unanswered 0 into a Prompt, then refuses an out-of-scope answer where
 * the page has one, then names the next page. previousPage holds the backward links and
 * answeredPages walks them, so a change to the forward choices must be mirrored there.
 */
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
    if (leeftijd == codes::leeftijdUnder16)
        return Refusal{"âge < 16", "Ce programme n'est pas utilisable pour cette tranche d'âge."};
    return Page::Heelkunde;
}

Decision nextFromHeelkunde(Code heelkunde)
{
    if (heelkunde == 0)
        return Prompt{"Sélectionnez une chirurgie"};
    if (heelkunde == codes::cardiothoracique)
        return Refusal{"chirurgie cardiothoracique",
                       "Ce programme n'est pas utilisable pour cette chirurgie."};
    return Page::Asa;
}

Decision nextFromAsa(Code asa)
{
    if (asa == 0)
        return Prompt{"Sélectionnez une classification ASA"};
    if (asa == codes::asa4)
        return Refusal{"ASA 4", "Ce programme n'est pas utilisable pour cette classification ASA."};
    return Page::Obees;
}

// Relies on the ASA page having been passed: an asa of 0 would be sent to the comorbidity page
// like ASA 2 and 3.
Decision nextFromObees(Code obees, Code asa)
{
    if (obees == 0)
        return Prompt{"Sélectionnez si le patient est obèse"};
    // Only ASA 1, 2 and 3 get past the ASA page.
    return asa == codes::asa1 ? Page::Anemie : Page::Comorbiditeit;
}

Decision nextFromAnemie(Code anemie)
{
    if (anemie == 0)
        return Prompt{
            "Sélectionnez si le patient a un antécédent d'anémie ou une perte de sang récente"};
    return Page::Onderzoeken;
}

Decision nextFromAnesthesie(Code anesthesie)
{
    if (anesthesie == 0)
        return Prompt{"Sélectionnez une anesthésie"};
    return Page::Onderzoeken;
}

std::optional<Page> previousPage(Page page)
{
    switch (page) {
    case Page::Leeftijd:
        return std::nullopt;
    case Page::Heelkunde:
        return Page::Leeftijd;
    case Page::Asa:
        return Page::Heelkunde;
    case Page::Obees:
        return Page::Asa;
    case Page::Anemie: // both paths branch after the obesity page
    case Page::Comorbiditeit:
        return Page::Obees;
    case Page::Geneesmiddelen:
        return Page::Comorbiditeit;
    case Page::Anesthesie:
        return Page::Geneesmiddelen;
    // Both Anemie and Anesthesie lead here, so the page alone could not tell where to return.
    case Page::Onderzoeken:
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Page> answeredPages(Code asa)
{
    // With asa 0 or 4 this start stays, giving Leeftijd, Heelkunde, Asa, Obees.
    std::optional<Page> page = Page::Obees; // a class that none of the paths takes
    if (asa == codes::asa1)
        page = Page::Anemie;
    else if (asa == codes::asa2 || asa == codes::asa3)
        page = Page::Anesthesie;
    std::vector<Page> pages;
    // Ends after Leeftijd, which has no previous page. Inserting at the front turns the backward
    // walk into page order.
    for (; page; page = previousPage(*page))
        pages.insert(pages.begin(), *page);
    return pages;
}

#include "core/codes.h"

int aantalOpties(OptieGroep groep)
{
    switch (groep) {
    case OptieGroep::Leeftijd:
    case OptieGroep::Heelkunde:
        return 5;
    case OptieGroep::Asa:
        return 4;
    case OptieGroep::Anesthesie:
        return 3;
    case OptieGroep::Obees:
    case OptieGroep::Anemie:
        return 2;
    }
    return 0;
}

std::optional<Code> codeVoorIndex(OptieGroep groep, int index)
{
    if (index < 0 || index >= aantalOpties(groep))
        return std::nullopt;
    const bool jaNeeVraag = groep == OptieGroep::Obees || groep == OptieGroep::Anemie;
    if (jaNeeVraag)
        return index == 0 ? codes::non : codes::oui;
    return static_cast<Code>(index + 1);
}

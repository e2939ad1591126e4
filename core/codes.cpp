#include "core/codes.h"

int optionCount(CodedGroup groep)
{
    switch (groep) {
    case CodedGroup::Leeftijd:
    case CodedGroup::Heelkunde:
        return 5;
    case CodedGroup::Asa:
        return 4;
    case CodedGroup::Anesthesie:
        return 3;
    case CodedGroup::Obees:
    case CodedGroup::Anemie:
        return 2;
    }
    return 0;
}

std::optional<Code> codeForIndex(CodedGroup groep, int index)
{
    if (index < 0 || index >= optionCount(groep))
        return std::nullopt;
    const bool jaNeeVraag = groep == CodedGroup::Obees || groep == CodedGroup::Anemie;
    if (jaNeeVraag)
        return index == 0 ? codes::non : codes::oui;
    return static_cast<Code>(index + 1);
}

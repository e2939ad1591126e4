/*
 * Checks a button index against its group's size, then maps it to the code to record.
 */
#include "core/codes.h"

int optionCount(CodedGroup group)
{
    switch (group) {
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

std::optional<Code> codeForIndex(CodedGroup group, int index)
{
    if (index < 0 || index >= optionCount(group))
        return std::nullopt;
    const bool yesNoQuestion = group == CodedGroup::Obees || group == CodedGroup::Anemie;
    if (yesNoQuestion)
        return index == 0 ? codes::non : codes::oui;
    // Index 2 of Asa gives 3, codes::asa3. No index gives 0, which the page flow reads as
    // unanswered.
    return static_cast<Code>(index + 1);
}

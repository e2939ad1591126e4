#include "core/adviesasa1.h"

#include "core/codes.h"

#include <array>

namespace {

enum Item : Items {
    Ecg = 1u << 0,
    RenalAndEcg = 1u << 1,
    Glycaemia = 1u << 2,
    BloodCount = 1u << 3,
    UrinarySediment = 1u << 4,
};

// The lines in their fixed output order. The ECG line has two blanks after "faire".
constexpr std::array<OutputLine, 5> output{{
    {Ecg, 0, "- faire  un ECG"},
    {RenalAndEcg, 0, "- faire une fonction rénale, K+ et ECG"},
    {Glycaemia, 0, "- faire une glycémie"},
    {BloodCount, 0, "- faire un Cofo"},
    {UrinarySediment, 0, "- faire un sédiment urinaire"},
}};

CodedAnswer coded(CodedGroup group, Code code)
{
    return {group, code};
}

// One row for each answer that sets a line, so that each reason names what it needs.
const std::vector<Rule> &rules()
{
    using G = CodedGroup;
    static const std::vector<Rule> rows = {
        {{coded(G::Leeftijd, codes::leeftijd51_60)}, {}, {}, Ecg},
        {{coded(G::Leeftijd, codes::leeftijd61_70)}, {}, {}, RenalAndEcg},
        {{coded(G::Leeftijd, codes::leeftijdOver70)}, {}, {}, RenalAndEcg},
        {{coded(G::Obees, codes::oui)}, {}, {}, Glycaemia},
        {{coded(G::Anemie, codes::oui)}, {}, {}, BloodCount},
        {{coded(G::Heelkunde, codes::majeure)}, {}, {}, BloodCount},
        {{coded(G::Heelkunde, codes::urogenitale)}, {}, {}, UrinarySediment},
    };
    return rows;
}

} // namespace

Recommendation recommendationAsa1(const LeeftijdAnswer &leeftijd, const HeelkundeAnswer &heelkunde,
                                  const ObeesAnswer &obees, const AnemieAnswer &anemie)
{
    // Every row reads a coded answer; none a flag of the ASA 2 and 3 path.
    const auto holds = [&](const RuleAnswer &answer) {
        const auto *const coded = std::get_if<CodedAnswer>(&answer);
        if (!coded)
            return false;
        switch (coded->group) {
        case CodedGroup::Leeftijd:
            return leeftijd.leeftijd == coded->code;
        case CodedGroup::Heelkunde:
            return heelkunde.heelkunde == coded->code;
        case CodedGroup::Obees:
            return obees.obees == coded->code;
        case CodedGroup::Anemie:
            return anemie.anemie == coded->code;
        case CodedGroup::Asa:
        case CodedGroup::Anesthesie:
            break;
        }
        return false;
    };
    return evaluate(rules(), output, {}, holds);
}

std::string adviesAsa1(const LeeftijdAnswer &leeftijd, const HeelkundeAnswer &heelkunde,
                       const ObeesAnswer &obees, const AnemieAnswer &anemie)
{
    return recommendationAsa1(leeftijd, heelkunde, obees, anemie).text();
}

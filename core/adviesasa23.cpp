/*
 * Holds the ASA 2 and 3 rules as a table and runs it against one patient's answers. Each row joins
 * the answers it asks for, and in some rows a range for the number of cardiac risk factors, with
 * the bits of the result lines it sets. recommendationAsa23 hands the rows, the output lines and
 * the risk factors to evaluate(), together with a function that tells whether a single answer
 * holds. The tables are constant, so a result depends on the answers alone.
 */
#include "core/adviesasa23.h"

#include "core/codes.h"

#include <array>

namespace {

// One bit per line of the result, named by its subject.
enum Item : Items {
    // Each line has a different bit, so one row can set several: Ecg | Renal is 1 | 2 = 3.
    Ecg = 1u << 0,
    Renal = 1u << 1,
    Glycaemia = 1u << 2,
    ChestXray = 1u << 3,
    BetaBlockersFirstGrade = 1u << 4,
    BetaBlockersSecondGrade = 1u << 5,
    CardiacEcho = 1u << 6,
    LungFunction = 1u << 7,
    BloodCount = 1u << 8,
    Coagulation = 1u << 9,
    // Separate from Coagulation because its line only suggests the test, on individual indication.
    Anticoagulant = 1u << 10,
    UrinarySediment = 1u << 11,
};

// The lines in their fixed output order.
constexpr std::array<OutputLine, 12> output{{
    {Ecg, 0, "- faire un ECG"},
    {Renal, 0, "- faire une fonction rénale et K+"},
    {Glycaemia, 0, "- faire une glycémie"},
    {ChestXray, 0, "- faire Rx thorax"},
    {BetaBlockersFirstGrade, 0, "- beta-bloquants, si pas de CI ou adaptation des beta-bloquants"},
    {BetaBlockersSecondGrade, 0,
     "- beta-bloquants, si pas de CI / report / mise au point cardiaque complementaire"},
    {CardiacEcho, 0, "- faire une écho cardiaque"},
    {LungFunction, 0, "- faire une fonction pulmonaire"},
    {BloodCount, 0, "- faire un Cofo"},
    {Coagulation, 0, "- faire une hémostase"},
    {Anticoagulant, Coagulation, "- faire éventuellement une hémostase (indication individuelle)"},
    {UrinarySediment, 0, "- faire un sédiment urinaire"},
}};

using C = ComorbiditeitAnswers;
using M = GeneesmiddelenAnswers;

// Codes are bare numbers that start from 1 in their groups, so a code means something only
// together with its group; these helpers attach it.
CodedAnswer age(Code code)
{
    return {CodedGroup::Leeftijd, code};
}
CodedAnswer surgery(Code code)
{
    return {CodedGroup::Heelkunde, code};
}
CodedAnswer anaesthesia(Code code)
{
    return {CodedGroup::Anesthesie, code};
}
const CodedAnswer asa3{CodedGroup::Asa, codes::asa3};
const CodedAnswer obese{CodedGroup::Obees, codes::oui};
const CodedAnswer major = surgery(codes::majeure);

// The facts that count towards `risicofactoren`, each once.
const std::array<RuleAnswer, 6> cardiacRiskFactors{
    age(codes::leeftijdOver70), &C::hartlijden, &C::hartfalen, &C::tia_cva,
    &C::insulinedependent,      &C::creat_2,
};

// Both bounds belong to the range. Heart disease and insulin dependence count 2 and fall here;
// with creat_2 added the count is 3 and falls in threeOrMore. The ranges do not overlap, so a
// patient cannot get both beta blocker lines.
constexpr RiskFactorCount oneOrTwo{1, 2};
// The 6 is the size of cardiacRiskFactors. A seventh fact there needs a higher bound here and in
// anyRiskFactor, or a patient with all seven would match neither.
constexpr RiskFactorCount threeOrMore{3, 6};
constexpr RiskFactorCount anyRiskFactor{1, 6};

// A condition made of alternatives has one row per alternative, and a line that a rule
// adds on a further condition has a row of its own, so that a reason names exactly the
// answers that made its row fire. The cardiac echo asks for heart failure alone: that is
// itself a risk factor.
const std::vector<Rule> &rules()
{
    // Built on the first call and kept. The rows read asa3, obese and major, which are set up at
    // program start, so rules() must not be called from another file's static initialiser.
    // Example: age 61-70, major surgery and hypertension, with no risk factor, fire the age row
    // (Ecg, Renal), both hypertension rows (Ecg; Renal) and the plain major surgery row
    // (BloodCount).
    static const std::vector<Rule> rows = {
        {{age(codes::leeftijd51_60)}, {}, {}, Ecg},
        {{age(codes::leeftijd61_70)}, {}, {}, Ecg | Renal},
        {{age(codes::leeftijdOver70)}, {}, {}, Ecg | Renal},
        {{obese}, {}, {}, Glycaemia},
        {{&C::hypertensie}, {}, {}, Ecg},
        {{&C::hypertensie, major}, {}, {}, Renal},
        {{}, {}, oneOrTwo, Ecg | ChestXray | BetaBlockersFirstGrade},
        {{}, {}, threeOrMore, Ecg | ChestXray | BetaBlockersSecondGrade},
        {{major}, {}, anyRiskFactor, Renal},
        {{&C::hartfalen}, {}, {}, CardiacEcho},
        {{&C::longlijden, &C::matig}, {}, {}, Ecg | ChestXray},
        {{&C::longlijden, &C::ernstig}, &C::matig, {}, Ecg | ChestXray | LungFunction},
        {{&C::longlijden, &C::ernstig, major}, &C::matig, {}, Renal},
        {{&C::nierlijden}, {}, {}, Ecg | Renal | Glycaemia | ChestXray | BloodCount},
        {{&C::nierlijden, anaesthesia(codes::locoregionale)}, {}, {}, Coagulation},
        {{&C::nierlijden, anaesthesia(codes::nonConnue)}, {}, {}, Coagulation},
        {{&C::nierlijden, asa3, surgery(codes::intermediaire)}, {}, {}, Coagulation},
        {{&C::nierlijden, asa3, major}, {}, {}, Coagulation},
        {{&C::diabetes}, {}, {}, Glycaemia},
        {{&C::diabetes, major}, {}, {}, Renal},
        {{&C::anemie}, {}, {}, BloodCount},
        {{major}, {}, {}, BloodCount},
        {{&C::leverziekte, anaesthesia(codes::locoregionale)}, {}, {}, Coagulation},
        {{&M::neuroleptica}, {}, {}, Ecg},
        {{&M::antidepressiva}, {}, {}, Ecg},
        {{&M::anti_aritmica}, {}, {}, Ecg},
        {{&M::anthracyclines}, {}, {}, Ecg},
        {{&M::diuretica}, {}, {}, Ecg | Renal},
        {{&M::digitalis}, {}, {}, Ecg | Renal},
        {{&M::anticoagulantia}, {}, {}, Anticoagulant},
        {{&M::corticoiden}, {}, {}, Glycaemia},
        {{&M::laxativa}, {}, {}, Renal},
        {{surgery(codes::urogenitale)}, {}, {}, UrinarySediment},
    };
    return rows;
}

Code codeOf(CodedGroup group, const Asa23Answers &answers)
{
    switch (group) {
    case CodedGroup::Leeftijd:
        return answers.leeftijd.leeftijd;
    case CodedGroup::Heelkunde:
        return answers.heelkunde.heelkunde;
    case CodedGroup::Asa:
        return answers.asa.asa;
    case CodedGroup::Obees:
        return answers.obees.obees;
    case CodedGroup::Anesthesie:
        return answers.anesthesie.anesthesie;
    case CodedGroup::Anemie: // the ASA 1 question: no row here reads it
        break;
    }
    // No answer code is 0, so a row that did ask for the anaemia group would not fire.
    return 0;
}

} // namespace

Recommendation recommendationAsa23(const Asa23Answers &answers)
{
    const auto holds = [&answers](const RuleAnswer &answer) {
        if (const auto *const coded = std::get_if<CodedAnswer>(&answer))
            return codeOf(coded->group, answers) == coded->code;
        // The variant holds a pointer to a member: *flag takes it out of the variant, and .* reads
        // that field of this patient's answers.
        if (const auto *const flag = std::get_if<ComorbidityFlag>(&answer))
            return answers.comorbiditeit.**flag;
        // Medication is the one kind left. std::get throws on any other, so a new kind of answer
        // needs its own branch above.
        return answers.geneesmiddelen.*std::get<MedicationFlag>(answer);
    };
    return evaluate(rules(), output, cardiacRiskFactors, holds);
}

std::string adviesAsa23(const Asa23Answers &answers)
{
    return recommendationAsa23(answers).text();
}

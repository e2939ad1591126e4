/*
 * Turns a patient's answers into result lines in two passes. evaluate first collects the rows that
 * fire and the union of their item bits, then walks the output table, so notBeside is tested
 * against the complete set. Reasons point into the caller's rules, which must outlive the
 * Recommendation.
 */
#include "core/rules.h"

#include <algorithm>

std::vector<RuleAnswer> Reason::answers() const
{
    std::vector<RuleAnswer> named = rule->reads;
    named.insert(named.end(), riskFactors.begin(), riskFactors.end());
    return named;
}

std::string Recommendation::text() const
{
    std::string text;
    for (const ShownLine &line : lines) {
        text += "\r\n";
        text += line.text;
    }
    return text;
}

Recommendation evaluate(std::span<const Rule> rules, std::span<const OutputLine> output,
                        std::span<const RuleAnswer> riskFactors, const Holds &holds)
{
    std::vector<RuleAnswer> factors;
    std::copy_if(riskFactors.begin(), riskFactors.end(), std::back_inserter(factors), holds);
    const auto risicofactoren = static_cast<std::int16_t>(factors.size());

    // Rows only ever set items, so their order does not matter.
    std::vector<Reason> fired;
    Items set = 0;
    for (const Rule &rule : rules) {
        // A row with empty reads passes this test at once.
        const bool applies = std::all_of(rule.reads.begin(), rule.reads.end(), holds)
            && !(rule.unless && holds(*rule.unless))
            && (!rule.risk.asked()
                || (risicofactoren >= rule.risk.least && risicofactoren <= rule.risk.most));
        if (!applies)
            continue;
        fired.push_back({&rule, rule.risk.asked() ? factors : std::vector<RuleAnswer>{}});
        set |= rule.items;
    }

    Recommendation recommendation;
    for (const OutputLine &line : output) {
        // With set 0b011, a line with item 0b001 and notBeside 0b010 is left out.
        if (!(set & line.item) || (set & line.notBeside))
            continue;
        ShownLine shown{line.text, {}};
        for (const Reason &reason : fired) {
            if (reason.rule->items & line.item)
                shown.reasons.push_back(reason);
        }
        recommendation.lines.push_back(std::move(shown));
    }
    // Tests the lines, not the fired rows: if every line is left out, the fallback still appears,
    // without reasons.
    if (recommendation.lines.empty())
        recommendation.lines.push_back({noExaminations, {}});
    return recommendation;
}

#pragma once
// What the rows of both rule sets are made of, and what evaluating a table of them yields:
// the lines shown, each with the rows that set it. A line's reasons are therefore the very
// rows that made it, never a second account of the rules.

#include "core/answers.h"
#include "core/codes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using ComorbidityFlag = bool ComorbiditeitAnswers::*;
using MedicationFlag = bool GeneesmiddelenAnswers::*;

// A coded question holding one code.
struct CodedAnswer {
    CodedGroup group;
    Code code;
    friend bool operator==(const CodedAnswer &, const CodedAnswer &) = default;
};

// One answer a rule row reads: a coded question holding a code, or a flag that is set. The
// pages name it by the caption of its option or box.
using RuleAnswer = std::variant<CodedAnswer, ComorbidityFlag, MedicationFlag>;

// Whether an answer holds for the patient at hand.
using Holds = std::function<bool(const RuleAnswer &)>;

// One bit per line of a rule set's output.
using Items = unsigned;

// The patient's cardiac risk factors a row asks for: `risicofactoren` from `least` to `most`.
struct RiskFactorCount {
    std::int16_t least = 0;
    std::int16_t most = 6;
    bool asked() const { return least > 0; }
};

struct Rule {
    std::vector<RuleAnswer> reads;    // every one must hold; a reason names each of them
    std::optional<RuleAnswer> unless; // the row does not apply while this holds
    RiskFactorCount risk;             // none asked: {0, 6}
    Items items;                      // the lines the row sets
};

struct OutputLine {
    Items item;
    Items notBeside; // the line is left out when one of these is set
    std::string_view text;
};

// A row that fired, and, when it asks for the number of cardiac risk factors, the ones that
// hold.
struct Reason {
    const Rule *rule = nullptr;
    std::vector<RuleAnswer> riskFactors;

    // Every answer the reason names: the row's own, then the risk factors.
    std::vector<RuleAnswer> answers() const;

    friend bool operator==(const Reason &, const Reason &) = default;
};

struct ShownLine {
    std::string_view text;
    std::vector<Reason> reasons; // none for the fallback line: no rule applied
};

// The line shown when no rule applied.
inline constexpr std::string_view noExaminations = "pas d'examens exigés";

struct Recommendation {
    std::vector<ShownLine> lines; // in output order; no lines before any rule set ran

    // The result text (UTF-8): every line as "\r\n" + its text, so it begins with a line
    // break and never ends with one; empty when there are no lines.
    std::string text() const;
};

// Applies every row of `rules` and shows the lines of `output` they set, in output order,
// or the fallback line when none is set. `riskFactors` are the facts that count towards
// `risicofactoren`, each once.
Recommendation evaluate(std::span<const Rule> rules, std::span<const OutputLine> output,
                        std::span<const RuleAnswer> riskFactors, const Holds &holds);

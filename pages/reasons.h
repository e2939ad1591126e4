#pragma once
// The reasons of the recommendation in the pages' own words: each answer that a rule row
// read is named by the caption of its option or box, as the page that asks it shows it.

#include "core/rules.h"

#include <QString>

// The caption of one answer, quoted; with its question where the caption alone could be
// read as another question's answer, or is a yes or no.
QString answerWords(const RuleAnswer &answer);

// Where a reason that counts the cardiac risk factors finds which they are: listed with it,
// or above, in the patient's list of them that the reasons start with.
enum class RiskFactors { Listed, Above };

// One reason: the answers its row read, and for a row on the cardiac risk factors, how
// many there are, and which.
QString reasonWords(const Reason &reason, RiskFactors riskFactors);

// A line of the result followed by its reasons, one an indented line: a line on its own
// (a tooltip) lists the risk factors it counts.
QString lineWithReasons(const ShownLine &line, RiskFactors riskFactors = RiskFactors::Listed);

// Every line of the result with its reasons, after the patient's cardiac risk factors,
// which the lines refer to, where a line counts them.
QString reasonsText(const Recommendation &recommendation);

#pragma once
// The reasons of the recommendation in the pages' own words: each answer that a rule row
// read is named by the caption of its option or box, as the page that asks it shows it.

#include "core/rules.h"

#include <QString>

// The caption of one answer, quoted; a yes or no with its question.
QString answerWords(const RuleAnswer &answer);

// One reason: the answers its row read, and for a row on the cardiac risk factors, how
// many there are and then which, one an indented line.
QString reasonWords(const Reason &reason);

// A line of the result followed by its reasons, one an indented line.
QString lineWithReasons(const ShownLine &line);

// Every line of the result with its reasons.
QString reasonsText(const Recommendation &recommendation);

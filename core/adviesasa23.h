#pragma once
// The rule set for ASA 2 and 3 patients: answers in, result text out.

#include "core/answers.h"
#include "core/rules.h"

#include <string>

// The lines shown, each with the rows that set it.
Recommendation recommendationAsa23(const Asa23Answers &answers);

// The result text (UTF-8): every item as "\r\n" + its text, in the fixed output order;
// "\r\n" + "pas d'examens exigés" when no item applies.
std::string adviesAsa23(const Asa23Answers &answers);

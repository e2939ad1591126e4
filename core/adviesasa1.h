#pragma once
// The rule set for ASA 1 patients: answers in, result text out. It reads no comorbidity,
// medication or anaesthesia answer, which its parameters make plain.

#include "core/answers.h"
#include "core/rules.h"

#include <string>

// The lines shown, each with the rows that set it.
Recommendation recommendationAsa1(const LeeftijdAnswer &leeftijd, const HeelkundeAnswer &heelkunde,
                                  const ObeesAnswer &obees, const AnemieAnswer &anemie);

// The result text of those lines.
std::string adviesAsa1(const LeeftijdAnswer &leeftijd, const HeelkundeAnswer &heelkunde,
                       const ObeesAnswer &obees, const AnemieAnswer &anemie);

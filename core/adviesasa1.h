#pragma once
// The rule set for ASA 1 patients: answers in, result text out. It reads no comorbidity,
// medication or anaesthesia answer, which its parameters make plain.

#include "core/answers.h"
#include "core/rules.h"

#include <string>

// The lines shown, each with the rows that set it.
Recommendation recommendationAsa1(const LeeftijdAntwoord &leeftijd,
                                  const HeelkundeAntwoord &heelkunde, const ObeesAntwoord &obees,
                                  const AnemieAntwoord &anemie);

// The result text of those lines.
std::string adviesAsa1(const LeeftijdAntwoord &leeftijd, const HeelkundeAntwoord &heelkunde,
                       const ObeesAntwoord &obees, const AnemieAntwoord &anemie);

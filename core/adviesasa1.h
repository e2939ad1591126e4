#pragma once
// The rule set for ASA 1 patients: answers in, result text out. It reads no comorbidity,
// medication or anaesthesia answer, which its parameters make plain.

#include "core/answers.h"

#include <string>

std::string adviesAsa1(const LeeftijdAntwoord &leeftijd, const HeelkundeAntwoord &heelkunde,
                       const ObeesAntwoord &obees, const AnemieAntwoord &anemie);

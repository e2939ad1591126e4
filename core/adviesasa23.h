#pragma once
// The rule set for ASA 2 and 3 patients: answers in, result text out.

#include "core/answers.h"

#include <string>

// The result text (UTF-8): every item as "\r\n" + its text, in the fixed output order;
// "\r\n" + "pas d'examens exigés" when no item applies.
std::string adviesAsa23(const LeeftijdAntwoord &leeftijd, const HeelkundeAntwoord &heelkunde,
                        const AsaAntwoord &asa, const ObeesAntwoord &obees,
                        const ComorbiditeitAntwoorden &comorbiditeit,
                        const GeneesmiddelenAntwoorden &geneesmiddelen,
                        const AnesthesieAntwoord &anesthesie);

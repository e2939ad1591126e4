#pragma once
// The rule set for ASA 2 and 3 patients: answers in, result text out.

#include "core/answers.h"
#include "core/rules.h"

#include <string>

// What the ASA 2 and 3 rules read: the answers of every page on that path.
struct Asa23Answers {
    LeeftijdAnswer leeftijd;
    HeelkundeAnswer heelkunde;
    AsaAnswer asa;
    ObeesAnswer obees;
    ComorbiditeitAnswers comorbiditeit;
    GeneesmiddelenAnswers geneesmiddelen;
    AnesthesieAnswer anesthesie;
};

// The lines shown, each with the rows that set it.
Recommendation recommendationAsa23(const Asa23Answers &answers);

// The result text (UTF-8): every item as "\r\n" + its text, in the fixed output order;
// "\r\n" + "pas d'examens exigés" when no item applies.
std::string adviesAsa23(const Asa23Answers &answers);

#pragma once
// The page graph: what Next decides on each question page, computed from the answers
// alone (stay with a prompt, refuse the patient, or go to another page), and where
// Previous goes. The page frame carries them out.

#include "core/answers.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class Page {
    Leeftijd,
    Heelkunde,
    Asa,
    Obees,
    Anemie,
    Comorbiditeit,
    Geneesmiddelen,
    Anesthesie,
    Onderzoeken,
};

// The question pages, in their order: those of both paths, the anaemia page before the
// comorbidity page.
inline constexpr Page allQuestionPages[] = {
    Page::Leeftijd,      Page::Heelkunde,      Page::Asa,       Page::Obees, Page::Anemie,
    Page::Comorbiditeit, Page::Geneesmiddelen, Page::Anesthesie};

// Stay on the page and ask for an answer (UTF-8 text).
struct Prompt {
    std::string text;
    bool operator==(const Prompt &) const = default;
};

// The patient is out of scope: offer to end the program.
struct Refusal {
    std::string caption;
    std::string firstLine;
    bool operator==(const Refusal &) const = default;
    std::string prompt() const; // the two lines of the message, CR LF between them
};

using Decision = std::variant<Page, Prompt, Refusal>;

Decision nextFromLeeftijd(Code leeftijd);
Decision nextFromHeelkunde(Code heelkunde);
Decision nextFromAsa(Code asa);
Decision nextFromObees(Code obees, Code asa);
Decision nextFromAnemie(Code anemie);
Decision nextFromAnesthesie(Code anesthesie);

// Where Previous goes from `page`; none for the pages without a Previous button (the first
// page and the result page).
std::optional<Page> previousPage(Page page);

// The question pages that a patient of the ASA class `asa` answers, in their order: the
// Previous links walked back from the last page of the class's path.
std::vector<Page> answeredPages(Code asa);

#pragma once
// The answers a clinician gives, one plain struct per question page.
//
// Pipeline of the program: question pages -> these answer structs -> the rule set of
// the patient's ASA class -> result text -> result label / printer; apart from that,
// the BMI calculator turns its two texts into an exact decimal and writes its result box.
//
// Each page inherits its struct publicly, so the fields are public fields of the page
// (registry.comorbiditeit().hartlijden) while the rule sets take const references to the
// structs and run in tests without any window.

#include <cstdint>

using Code = std::int16_t; // coded answer: 0 = not answered yet, codes from 1

struct LeeftijdAnswer {
    Code leeftijd = 0;
    bool maximaal = false; // not an answer: carries the maximised state from page to page
};

struct HeelkundeAnswer {
    Code heelkunde = 0;
};

struct AsaAnswer {
    Code asa = 0;
};

struct ObeesAnswer {
    Code obees = 0;
};

struct AnemieAnswer {
    Code anemie = 0; // the anaemia page's coded answer, not the comorbidity flag
};

struct ComorbiditeitAnswers {
    bool hypertensie = false;
    bool hartlijden = false;
    bool revascularisatie = false; // recorded, read by no rule
    bool hartfalen = false;
    bool tia_cva = false;
    bool diabetes = false;
    bool insulinedependent = false;
    bool nierlijden = false;
    bool creat_2 = false;
    bool longlijden = false;
    bool matig = false;
    bool ernstig = false;
    bool anemie = false;
    bool leverziekte = false;
};

struct GeneesmiddelenAnswers {
    bool diuretica = false;
    bool laxativa = false;
    bool anticoagulantia = false;
    bool digitalis = false;
    bool corticoiden = false;
    bool anti_aritmica = false;
    bool antidepressiva = false;
    bool neuroleptica = false;
    bool anthracyclines = false;
};

struct AnesthesieAnswer {
    Code anesthesie = 0;
};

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

// What the question pages hold of the patient: the ASA 2 and 3 path's answers and the
// anaemia page's, which only the ASA 1 path asks.
struct PatientAnswers : Asa23Answers {
    AnemieAnswer anemie;
};

/*
 * Describes patients by field name, each with the result lines expected for them. answersOf()
 * turns such a description into the rule set's input by looking the names up in two tables of
 * pointers to members, while a test that clicks through the pages can use the same names to find
 * the controls. The expected lines are put together from the constants in namespace item, so a
 * wording is written down once. The tables and constants are never changed, and the example
 * functions build a new value on each call, so tests cannot affect one another through them.
 */
#pragma once
// The worked examples of the ASA 2 and 3 rules, shared by the plain rule test and the
// test that answers them through the pages. Answers not named are: not obese, no
// comorbidity, no medication, "générale" anaesthesia.

#include "core/adviesasa23.h"
#include "core/answers.h"
#include "core/codes.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <utility>

namespace item {
// The texts are spelled out here as literals, so a change of wording in the program, even of an
// accent, shows up as a failed comparison.
inline const QString ecg = QStringLiteral("- faire un ECG");
inline const QString renal = QStringLiteral("- faire une fonction rénale et K+");
inline const QString glycemie = QStringLiteral("- faire une glycémie");
inline const QString rx = QStringLiteral("- faire Rx thorax");
// This line and bb2 are alternatives: no example expects both. In the examples, age over 70 alone
// gives this one, while age over 70 with hartlijden and tia_cva before a majeure operation gives
// bb2.
inline const QString bb1 =
    QStringLiteral("- beta-bloquants, si pas de CI ou adaptation des beta-bloquants");
inline const QString bb2 = QStringLiteral(
    "- beta-bloquants, si pas de CI / report / mise au point cardiaque complementaire");
inline const QString echo = QStringLiteral("- faire une écho cardiaque");
// The trailing underscore is needed because long is a C++ keyword.
inline const QString long_ = QStringLiteral("- faire une fonction pulmonaire");
inline const QString cofo = QStringLiteral("- faire un Cofo");
inline const QString hemostase = QStringLiteral("- faire une hémostase");
// The weaker form of hemostase; no example expects the two together. With leverziekte and
// anticoagulantia, locoregionale anaesthesia gives the firm line and nonConnue gives this one.
inline const QString maybeHemostase =
    QStringLiteral("- faire éventuellement une hémostase (indication individuelle)");
inline const QString sediment = QStringLiteral("- faire un sédiment urinaire");
// Stands alone in a result, in place of item lines, and is therefore not part of the order list.
inline const QString none = QStringLiteral("pas d'examens exigés");

// The twelve item lines in their fixed output order.
inline const QStringList order = {ecg,  renal,     glycemie,       rx,      bb1, bb2, echo, long_,
                                  cofo, hemostase, maybeHemostase, sediment};
} // namespace item

// The flags of the two multi-flag pages, by field name.
inline const QList<std::pair<QString, bool ComorbiditeitAnswers::*>> comorbidityFields = {
    {QStringLiteral("hypertensie"), &ComorbiditeitAnswers::hypertensie},
    {QStringLiteral("hartlijden"), &ComorbiditeitAnswers::hartlijden},
    {QStringLiteral("revascularisatie"), &ComorbiditeitAnswers::revascularisatie},
    {QStringLiteral("hartfalen"), &ComorbiditeitAnswers::hartfalen},
    {QStringLiteral("tia_cva"), &ComorbiditeitAnswers::tia_cva},
    {QStringLiteral("diabetes"), &ComorbiditeitAnswers::diabetes},
    {QStringLiteral("insulinedependent"), &ComorbiditeitAnswers::insulinedependent},
    {QStringLiteral("nierlijden"), &ComorbiditeitAnswers::nierlijden},
    {QStringLiteral("creat_2"), &ComorbiditeitAnswers::creat_2},
    {QStringLiteral("longlijden"), &ComorbiditeitAnswers::longlijden},
    {QStringLiteral("matig"), &ComorbiditeitAnswers::matig},
    {QStringLiteral("ernstig"), &ComorbiditeitAnswers::ernstig},
    {QStringLiteral("anemie"), &ComorbiditeitAnswers::anemie},
    {QStringLiteral("leverziekte"), &ComorbiditeitAnswers::leverziekte},
};

// The names must be spelled exactly as in the examples, because they are matched as strings.
// asa23Examples() also builds its list of all medications from this table.
inline const QList<std::pair<QString, bool GeneesmiddelenAnswers::*>> medicationFields = {
    {QStringLiteral("diuretica"), &GeneesmiddelenAnswers::diuretica},
    {QStringLiteral("laxativa"), &GeneesmiddelenAnswers::laxativa},
    {QStringLiteral("anticoagulantia"), &GeneesmiddelenAnswers::anticoagulantia},
    {QStringLiteral("digitalis"), &GeneesmiddelenAnswers::digitalis},
    {QStringLiteral("corticoiden"), &GeneesmiddelenAnswers::corticoiden},
    {QStringLiteral("anti_aritmica"), &GeneesmiddelenAnswers::anti_aritmica},
    {QStringLiteral("antidepressiva"), &GeneesmiddelenAnswers::antidepressiva},
    {QStringLiteral("neuroleptica"), &GeneesmiddelenAnswers::neuroleptica},
    {QStringLiteral("anthracyclines"), &GeneesmiddelenAnswers::anthracyclines},
};

// An aggregate that the examples fill by position, so moving or inserting a member shifts the
// values of every row. The code members share one type, so the compiler would not notice two of
// them being swapped.
struct Asa23Example {
    const char *name = "";
    Code asa = codes::asa2;
    Code leeftijd = codes::leeftijd16_50;
    Code heelkunde = codes::mineure;
    Code obees = codes::non;
    QStringList comorbiditeit; // field names; a sub-option's flag with its box's flag
    QStringList geneesmiddelen;
    Code anesthesie = codes::generale;
    QStringList lines; // the result's lines after its empty first line
};
// Lets an example be a column type in Qt Test data tables; it has to stand at global scope, after
// the complete type.
Q_DECLARE_METATYPE(Asa23Example)

// The answers an example describes, as the rule set reads them.
inline Asa23Answers answersOf(const Asa23Example &v)
{
    Asa23Answers answers;
    answers.asa.asa = v.asa;
    answers.leeftijd.leeftijd = v.leeftijd;
    answers.heelkunde.heelkunde = v.heelkunde;
    answers.obees.obees = v.obees;
    answers.anesthesie.anesthesie = v.anesthesie;
    // Assigns every flag, so a field that is not named becomes false: {"diabetes"} sets diabetes
    // and leaves insulinedependent false. A name missing from the table sets nothing, and a
    // sub-option does not switch on the flag of its box.
    for (const auto &[name, field] : comorbidityFields)
        answers.comorbiditeit.*field = v.comorbiditeit.contains(name);
    for (const auto &[name, field] : medicationFields)
        answers.geneesmiddelen.*field = v.geneesmiddelen.contains(name);
    return answers;
}

// Several rows differ in one answer to pin down a single condition. With nierlijden, creat_2 and
// an intermediaire operation, ASA 3 expects hemostase and ASA 2 does not; longlijden gives ecg and
// rx with matig, but no examinations without a sub-option. When a rule changes, look for such a
// pair and keep both sides of it.
inline QList<Asa23Example> asa23Examples()
{
    using namespace codes;
    using namespace item;
    // Written out instead of taken from comorbidityFields because matig has to stay out: it and
    // ernstig are two options of one group on the page, so a user cannot give both.
    const QStringList allComorbidities = {
        QStringLiteral("hypertensie"),       QStringLiteral("hartlijden"),
        QStringLiteral("revascularisatie"),  QStringLiteral("hartfalen"),
        QStringLiteral("tia_cva"),           QStringLiteral("diabetes"),
        QStringLiteral("insulinedependent"), QStringLiteral("nierlijden"),
        QStringLiteral("creat_2"),           QStringLiteral("longlijden"),
        QStringLiteral("ernstig"),           QStringLiteral("anemie"),
        QStringLiteral("leverziekte")};
    // Built from the table, so a medication added there joins the "everything" row by itself.
    QStringList allMedications;
    for (const auto &[name, field] : medicationFields)
        allMedications << name;

    // name, asa, leeftijd, heelkunde, obees, comorbidity, medication, anaesthesia, lines
    // clang-format off
    return {
        {"nothing: 16-50, mineure", asa2, leeftijd16_50, mineure, non, {}, {}, generale, {none}},
        {"age over 70 alone is one risk factor", asa2, leeftijdOver70, mineure, non, {}, {}, generale, {ecg, renal, rx, bb1}},
        {"three factors without age, majeure, ASA 3", asa3, leeftijd61_70, majeure, non, {"hartlijden", "hartfalen", "diabetes", "insulinedependent"}, {}, generale, {ecg, renal, glycemie, rx, bb2, echo, cofo}},
        {"three factors with age, majeure", asa2, leeftijdOver70, majeure, non, {"hartlijden", "tia_cva"}, {}, generale, {ecg, renal, rx, bb2, cofo}},
        {"heart failure alone", asa3, leeftijd16_50, mineure, non, {"hartfalen"}, {}, generale, {ecg, rx, bb1, echo}},
        {"renal, creatinine > 2, intermediaire, ASA 3", asa3, leeftijd51_60, intermediaire, non, {"nierlijden", "creat_2"}, {}, generale, {ecg, renal, glycemie, rx, bb1, cofo, hemostase}},
        {"renal, creatinine > 2, intermediaire, ASA 2", asa2, leeftijd51_60, intermediaire, non, {"nierlijden", "creat_2"}, {}, generale, {ecg, renal, glycemie, rx, bb1, cofo}},
        {"renal, anaesthesia unknown", asa2, leeftijd16_50, mineure, non, {"nierlijden"}, {}, nonConnue, {ecg, renal, glycemie, rx, cofo, hemostase}},
        {"diabetes not insulin dependent", asa2, leeftijd16_50, mineure, non, {"diabetes"}, {}, generale, {glycemie}},
        {"severe lung disease, majeure", asa3, leeftijd16_50, majeure, non, {"longlijden", "ernstig"}, {}, generale, {ecg, renal, rx, long_, cofo}},
        {"moderate lung disease", asa2, leeftijd16_50, mineure, non, {"longlijden", "matig"}, {}, generale, {ecg, rx}},
        {"lung disease without sub-option", asa2, leeftijd16_50, mineure, non, {"longlijden"}, {}, generale, {none}},
        {"anticoagulants, urogenitale", asa2, leeftijd16_50, urogenitale, non, {}, {"anticoagulantia"}, generale, {maybeHemostase, sediment}},
        {"liver, anticoagulants, locoregionale", asa2, leeftijd16_50, mineure, non, {"leverziekte"}, {"anticoagulantia"}, locoregionale, {hemostase}},
        {"liver, anticoagulants, obese, anaesthesia unknown", asa2, leeftijd16_50, mineure, oui, {"leverziekte"}, {"anticoagulantia"}, nonConnue, {glycemie, maybeHemostase}},
        {"digitalis and neuroleptics", asa2, leeftijd16_50, mineure, non, {}, {"digitalis", "neuroleptica"}, generale, {ecg, renal}},
        {"revascularisation, anaemia, laxatives", asa2, leeftijd16_50, mineure, non, {"revascularisatie", "anemie"}, {"laxativa"}, generale, {renal, cofo}},
        {"everything: six risk factors", asa3, leeftijdOver70, majeure, oui, allComorbidities, allMedications, locoregionale, {ecg, renal, glycemie, rx, bb2, echo, long_, cofo, hemostase}},
    };
    // clang-format on
}

// A result with ten item lines, the most there can be.
inline Asa23Example tenLines()
{
    using namespace codes;
    using namespace item;
    // Ten is the limit because two pairs among the twelve lines exclude each other: bb1 with bb2,
    // and hemostase with maybeHemostase. Here bb2 and hemostase are the ones that appear. The
    // operation is urogenitale because that brings in the sediment line, which the "everything"
    // row with its majeure operation lacks; that row stops at nine lines.
    return {"ten lines",
            asa3,
            leeftijdOver70,
            urogenitale,
            oui,
            {"hartlijden", "hartfalen", "tia_cva", "nierlijden", "longlijden", "ernstig"},
            {},
            locoregionale,
            {ecg, renal, glycemie, rx, bb2, echo, long_, cofo, hemostase, sediment}};
}

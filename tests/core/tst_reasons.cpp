// The reasons of the recommendation, for both rule sets: every line shown carries the rows
// that set it, and each reason names exactly the answers that made its row fire.

#include "core/adviesasa1.h"
#include "core/adviesasa23.h"
#include "support/asa23examples.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

struct Patient {
    bool asa1 = false;
    Asa23Answers answers; // on the ASA 1 path only its age, surgery and obesity count
    AnemieAnswer anemie;
};

Recommendation recommend(const Patient &p)
{
    if (p.asa1)
        return recommendationAsa1(p.answers.leeftijd, p.answers.heelkunde, p.answers.obees,
                                  p.anemie);
    return recommendationAsa23(p.answers);
}

Code &codeField(Patient &p, CodedGroup group)
{
    switch (group) {
    case CodedGroup::Leeftijd:
        return p.answers.leeftijd.leeftijd;
    case CodedGroup::Heelkunde:
        return p.answers.heelkunde.heelkunde;
    case CodedGroup::Asa:
        return p.answers.asa.asa;
    case CodedGroup::Obees:
        return p.answers.obees.obees;
    case CodedGroup::Anemie:
        return p.anemie.anemie;
    case CodedGroup::Anesthesie:
        break;
    }
    return p.answers.anesthesie.anesthesie;
}

bool holds(Patient p, const RuleAnswer &answer)
{
    if (const auto *const coded = std::get_if<CodedAnswer>(&answer))
        return codeField(p, coded->group) == coded->code;
    if (const auto *const flag = std::get_if<ComorbidityFlag>(&answer))
        return p.answers.comorbiditeit.**flag;
    return p.answers.geneesmiddelen.*std::get<MedicationFlag>(answer);
}

// Takes an answer back as the page does: a coded question unanswered, a box unticked
// together with its sub-options, a sub-option not chosen.
void takeBack(Patient &p, const RuleAnswer &answer)
{
    using C = ComorbiditeitAnswers;
    if (const auto *const coded = std::get_if<CodedAnswer>(&answer)) {
        codeField(p, coded->group) = 0;
    } else if (const auto *const flag = std::get_if<ComorbidityFlag>(&answer)) {
        auto &c = p.answers.comorbiditeit;
        c.**flag = false;
        if (*flag == &C::diabetes)
            c.insulinedependent = false;
        if (*flag == &C::nierlijden)
            c.creat_2 = false;
        if (*flag == &C::longlijden)
            c.matig = c.ernstig = false;
    } else {
        p.answers.geneesmiddelen.*std::get<MedicationFlag>(answer) = false;
    }
}

bool names(const Reason &reason, const std::vector<RuleAnswer> &answers)
{
    const std::vector<RuleAnswer> named = reason.answers();
    return std::any_of(answers.begin(), answers.end(), [&named](const RuleAnswer &a) {
        return std::find(named.begin(), named.end(), a) != named.end();
    });
}

const ShownLine *lineOf(const Recommendation &r, std::string_view text)
{
    const auto found = std::find_if(r.lines.begin(), r.lines.end(),
                                    [text](const ShownLine &line) { return line.text == text; });
    return found == r.lines.end() ? nullptr : &*found;
}

bool hasReason(const ShownLine *line, const Reason &reason)
{
    return line
        && std::find(line->reasons.begin(), line->reasons.end(), reason) != line->reasons.end();
}

bool fromRiskCount(const Reason &reason)
{
    return reason.rule->risk.asked();
}

// Every answer that the reasons of `r` name.
std::vector<RuleAnswer> namedAnswers(const Recommendation &r)
{
    std::vector<RuleAnswer> all;
    for (const ShownLine &line : r.lines) {
        for (const Reason &reason : line.reasons) {
            for (const RuleAnswer &a : reason.answers()) {
                if (std::find(all.begin(), all.end(), a) == all.end())
                    all.push_back(a);
            }
        }
    }
    return all;
}

Patient fromExample(const Asa23Example &v)
{
    Patient p;
    p.answers = answersOf(v);
    return p;
}

Patient asa1Patient(Code leeftijd, Code heelkunde, Code obees, Code anemie)
{
    Patient p;
    p.asa1 = true;
    p.answers.asa.asa = codes::asa1;
    p.answers.leeftijd.leeftijd = leeftijd;
    p.answers.heelkunde.heelkunde = heelkunde;
    p.answers.obees.obees = obees;
    p.anemie.anemie = anemie;
    return p;
}

// Answers a user can give: codes 0 to 6 (0 unanswered, 6 no code at all); boxes ticked one
// time in three, a sub-option only with its box, one lung sub-option at most, as the page
// has it.
Patient randomPatient(QRandomGenerator &rng)
{
    const auto code = [&rng] { return Code(rng.bounded(7)); };
    const auto tick = [&rng] { return rng.bounded(3) == 0; };
    if (rng.bounded(3) == 0)
        return asa1Patient(code(), code(), code(), code());
    Patient p;
    p.answers.asa.asa = rng.bounded(2) == 0 ? codes::asa2 : codes::asa3;
    p.answers.leeftijd.leeftijd = code();
    p.answers.heelkunde.heelkunde = code();
    p.answers.obees.obees = code();
    p.answers.anesthesie.anesthesie = code();
    auto &c = p.answers.comorbiditeit;
    for (const auto &[name, field] : comorbidityFields)
        c.*field = tick();
    c.insulinedependent = c.diabetes && rng.bounded(2) == 0;
    c.creat_2 = c.nierlijden && rng.bounded(2) == 0;
    const int lung = c.longlijden ? rng.bounded(3) : 0;
    c.matig = lung == 1;
    c.ernstig = lung == 2;
    for (const auto &[name, field] : medicationFields)
        p.answers.geneesmiddelen.*field = tick();
    return p;
}

// A patient with nothing answered but the ASA class of `p`.
Patient blankLike(const Patient &p)
{
    Patient blank;
    blank.asa1 = p.asa1;
    blank.answers.asa.asa = p.asa1 ? codes::asa1 : codes::asa2;
    return blank;
}

} // namespace

Q_DECLARE_METATYPE(Patient)

class TstReasons final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasons_data();
    void everyLineHasTheRowsThatSetIt();
    void everyNamedAnswerIsNeeded();
    void theNamedAnswersAloneSuffice();

    void everyLineHasTheRowsThatSetIt_data() { reasons_data(); }
    void everyNamedAnswerIsNeeded_data() { reasons_data(); }
    void theNamedAnswersAloneSuffice_data() { reasons_data(); }
};

void TstReasons::reasons_data()
{
    QTest::addColumn<Patient>("patient");

    using namespace codes;
    // clang-format off
    QTest::newRow("ASA 1: 16-50, mineure, nothing") << asa1Patient(leeftijd16_50, mineure, non, non);
    QTest::newRow("ASA 1: 51-60, obese, anaemia, urogenital") << asa1Patient(leeftijd51_60, urogenitale, oui, oui);
    QTest::newRow("ASA 1: over 70, major") << asa1Patient(leeftijdOver70, majeure, non, non);
    QTest::newRow("ASA 1: 61-70, intermediate") << asa1Patient(leeftijd61_70, intermediaire, non, non);
    QTest::newRow("ASA 1: major and anaemia") << asa1Patient(leeftijd16_50, majeure, non, oui);
    for (const Asa23Example &v : asa23Examples())
        QTest::newRow(v.name) << fromExample(v);
    QTest::newRow(tenLines().name) << fromExample(tenLines());

    QRandomGenerator rng(20261230); // fixed, so that a failure can be replayed
    for (int i = 0; i < 60; ++i) {
        const Patient p = randomPatient(rng);
        QTest::addRow("random patient %d: %s", i, QString::fromStdString(recommend(p).text()).simplified().toUtf8().constData()) << p;
    }
    // clang-format on
}

// The fallback line has no reason and stands alone; every other line has at least one,
// and the rows of its reasons set it. The reasons name only answers that hold.
void TstReasons::everyLineHasTheRowsThatSetIt()
{
    QFETCH(Patient, patient);
    const Recommendation r = recommend(patient);
    QVERIFY(!r.lines.empty());
    for (const ShownLine &line : r.lines) {
        if (line.text == noExaminations) {
            QCOMPARE(r.lines.size(), std::size_t(1));
            QVERIFY(line.reasons.empty());
            continue;
        }
        QVERIFY2(!line.reasons.empty(), line.text.data());
        for (const Reason &reason : line.reasons) {
            for (const RuleAnswer &a : reason.answers())
                QVERIFY2(holds(patient, a), line.text.data());
            QCOMPARE(reason.riskFactors.empty(), !fromRiskCount(reason));
        }
    }
    QCOMPARE(r.text(),
             patient.asa1 ? adviesAsa1(patient.answers.leeftijd, patient.answers.heelkunde,
                                       patient.answers.obees, patient.anemie)
                          : adviesAsa23(patient.answers));
}

// Taking back any answer that a reason names removes that reason; the reasons that do not
// name it stay; a line whose every reason named it goes, unless a row on the number of
// cardiac risk factors still sets it with the fewer factors left.
void TstReasons::everyNamedAnswerIsNeeded()
{
    QFETCH(Patient, patient);
    const Recommendation before = recommend(patient);
    for (const RuleAnswer &answer : namedAnswers(before)) {
        Patient changed = patient;
        takeBack(changed, answer);
        const Recommendation after = recommend(changed);
        // A box takes its sub-options with it.
        std::vector<RuleAnswer> gone;
        for (const RuleAnswer &a : namedAnswers(before)) {
            if (!holds(changed, a))
                gone.push_back(a);
        }
        for (const ShownLine &line : before.lines) {
            const ShownLine *const now = lineOf(after, line.text);
            bool kept = false;
            for (const Reason &reason : line.reasons) {
                const bool named = names(reason, gone);
                QVERIFY2(hasReason(now, reason) == !named, line.text.data());
                kept = kept || !named;
            }
            if (!kept && now) {
                for (const Reason &reason : now->reasons)
                    QVERIFY2(fromRiskCount(reason), line.text.data());
            }
        }
    }
}

// The answers that a reason names are all its row needs: on a patient who gave only them,
// the same row sets the same line.
void TstReasons::theNamedAnswersAloneSuffice()
{
    QFETCH(Patient, patient);
    for (const ShownLine &line : recommend(patient).lines) {
        for (const Reason &reason : line.reasons) {
            Patient only = blankLike(patient);
            for (const RuleAnswer &a : reason.answers()) {
                if (const auto *const coded = std::get_if<CodedAnswer>(&a))
                    codeField(only, coded->group) = coded->code;
                else if (const auto *const flag = std::get_if<ComorbidityFlag>(&a))
                    only.answers.comorbiditeit.**flag = true;
                else
                    only.answers.geneesmiddelen.*std::get<MedicationFlag>(a) = true;
            }
            QVERIFY2(hasReason(lineOf(recommend(only), line.text), reason), line.text.data());
        }
    }
}

QTEST_APPLESS_MAIN(TstReasons)
#include "tst_reasons.moc"

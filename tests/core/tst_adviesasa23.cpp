// The ASA 2 and 3 rules without any window: the worked examples, and properties that must
// hold for every combination of answers.

#include "core/adviesasa23.h"
#include "support/asa23examples.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

using Input = Asa23Answers;

std::string resultOf(const Input &in)
{
    return adviesAsa23(in);
}

// The lines after the empty first line of a result text.
QStringList linesOf(const std::string &text)
{
    // The text opens with a line break, so the split yields an empty first piece, which the next
    // line drops: "\r\nA\r\nB" gives "", "A", "B" and ends as "A", "B". The dropped piece is not
    // looked at; layout() tests the prefix instead.
    QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    lines.removeFirst();
    return lines;
}

// Counts the risk factors apart from the code under test, as the yardstick for
// betaBlockersFollowRiskFactors(). Six conditions give one point each, so the result runs from 0
// to 6. A condition added to the rules has to be added to this sum too, or the two counts drift
// apart. revascularisatie is left out, in line with revascularisatieDoesNotCount().
int riskFactorsOf(const Input &in)
{
    const auto &c = in.comorbiditeit;
    return int(in.leeftijd.leeftijd == codes::leeftijdOver70) + int(c.hartlijden) + int(c.hartfalen)
        + int(c.tia_cva) + int(c.insulinedependent) + int(c.creat_2);
}

// Codes 0 to 6 (0 unanswered, 6 no code at all), flags set one time in three, so that
// few and many risk factors both come up often.
Input randomInput(QRandomGenerator &rng)
{
    const auto code = [&rng] { return Code(rng.bounded(7)); };
    const auto flag = [&rng] { return rng.bounded(3) == 0; };
    Input in;
    // The draws form one fixed sequence from the seeded generator. Adding, removing or reordering
    // one, or changing a field table, shifts the values drawn after it, so a failure seen before
    // may no longer come up.
    in.leeftijd.leeftijd = code();
    in.heelkunde.heelkunde = code();
    in.asa.asa = rng.bounded(2) == 0 ? codes::asa2 : codes::asa3;
    in.obees.obees = code();
    in.anesthesie.anesthesie = code();
    // Each table entry pairs a name with a pointer to member, and only the pointer is used. A flag
    // missing from the table keeps its initial value and is not varied by this function.
    for (const auto &[name, field] : comorbidityFields)
        in.comorbiditeit.*field = flag();
    for (const auto &[name, field] : medicationFields)
        in.geneesmiddelen.*field = flag();
    return in;
}

Code &codeField(Input &in, const QString &name)
{
    if (name == u"leeftijd")
        return in.leeftijd.leeftijd;
    if (name == u"heelkunde")
        return in.heelkunde.heelkunde;
    if (name == u"asa")
        return in.asa.asa;
    if (name == u"obees")
        return in.obees.obees;
    // Every name not matched above ends up at this field, a misspelt one included, so a new field
    // needs its own branch before this line.
    return in.anesthesie.anesthesie;
}

// Cases beside the worked examples, each isolating one rule or one of its boundaries.
QList<Asa23Example> singleRules()
{
    using namespace codes;
    using namespace item;
    // clang-format off
    return {
        {"51-60 alone: ECG only", asa2, leeftijd51_60, mineure, non, {}, {}, generale, {ecg}},
        {"61-70 alone is no risk factor", asa2, leeftijd61_70, mineure, non, {}, {}, generale, {ecg, renal}},
        {"hypertension, mineure", asa2, leeftijd16_50, mineure, non, {"hypertensie"}, {}, generale, {ecg}},
        {"hypertension, majeure", asa2, leeftijd16_50, majeure, non, {"hypertensie"}, {}, generale, {ecg, renal, cofo}},
        {"two risk factors: first grade", asa2, leeftijd16_50, mineure, non, {"hartlijden", "hartfalen"}, {}, generale, {ecg, rx, bb1, echo}},
        {"stroke alone", asa2, leeftijd16_50, mineure, non, {"tia_cva"}, {}, generale, {ecg, rx, bb1}},
        {"one risk factor, intermediaire: no renal", asa2, leeftijd16_50, intermediaire, non, {"hartlijden"}, {}, generale, {ecg, rx, bb1}},
        {"one risk factor, majeure: renal", asa2, leeftijd16_50, majeure, non, {"hartlijden"}, {}, generale, {ecg, renal, rx, bb1, cofo}},
        {"diabetes, majeure", asa2, leeftijd16_50, majeure, non, {"diabetes"}, {}, generale, {renal, glycemie, cofo}},
        {"severe lung disease, mineure", asa2, leeftijd16_50, mineure, non, {"longlijden", "ernstig"}, {}, generale, {ecg, rx, long_}},
        {"both lung sub-flags: moderate wins", asa2, leeftijd16_50, mineure, non, {"longlijden", "matig", "ernstig"}, {}, generale, {ecg, rx}},
        {"renal, locoregionale", asa2, leeftijd16_50, mineure, non, {"nierlijden"}, {}, locoregionale, {ecg, renal, glycemie, rx, cofo, hemostase}},
        {"renal, ASA 3, majeure", asa3, leeftijd16_50, majeure, non, {"nierlijden"}, {}, generale, {ecg, renal, glycemie, rx, cofo, hemostase}},
        {"renal, ASA 3, mineure: no coagulation", asa3, leeftijd16_50, mineure, non, {"nierlijden"}, {}, generale, {ecg, renal, glycemie, rx, cofo}},
        {"renal with anticoagulants: coagulation only once", asa2, leeftijd16_50, mineure, non, {"nierlijden"}, {"anticoagulantia"}, locoregionale, {ecg, renal, glycemie, rx, cofo, hemostase}},
        {"liver, generale: nothing", asa2, leeftijd16_50, mineure, non, {"leverziekte"}, {}, generale, {none}},
        {"liver, anaesthesia unknown: nothing", asa2, leeftijd16_50, mineure, non, {"leverziekte"}, {}, nonConnue, {none}},
        {"anaemia alone", asa2, leeftijd16_50, mineure, non, {"anemie"}, {}, generale, {cofo}},
        {"diuretics", asa2, leeftijd16_50, mineure, non, {}, {"diuretica"}, generale, {ecg, renal}},
        {"anti-arrhythmics", asa2, leeftijd16_50, mineure, non, {}, {"anti_aritmica"}, generale, {ecg}},
        {"antidepressants", asa2, leeftijd16_50, mineure, non, {}, {"antidepressiva"}, generale, {ecg}},
        {"anthracyclines", asa2, leeftijd16_50, mineure, non, {}, {"anthracyclines"}, generale, {ecg}},
        {"corticoids", asa2, leeftijd16_50, mineure, non, {}, {"corticoiden"}, generale, {glycemie}},
        {"laxatives", asa2, leeftijd16_50, mineure, non, {}, {"laxativa"}, generale, {renal}},
    };
    // clang-format on
}

constexpr int sampleSize = 20000;

// Each call starts a new generator, so every property sees the same inputs whichever tests run.
void forEachInput(const std::function<void(const Input &)> &check)
{
    QRandomGenerator rng(20240611u); // fixed: a failure repeats
    // A failed QVERIFY or QCOMPARE inside check returns from that callback only, so the loop
    // itself has to ask whether the test has failed; otherwise the remaining inputs would still
    // run and report.
    for (int i = 0; i < sampleSize && !QTest::currentTestFailed(); ++i)
        check(randomInput(rng));
}

} // namespace

class TstAdviesAsa23 final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examples_data();
    void examples();
    void layout();
    void orderIsFixed();
    void betaBlockersFollowRiskFactors();
    void hemostaseLinesExcludeEachOther();
    void revascularisatieDoesNotCount();
    void codesWithoutRuleAreAlike_data();
    void codesWithoutRuleAreAlike();
};

void TstAdviesAsa23::examples_data()
{
    QTest::addColumn<Asa23Example>("example");
    // clang-format off
    for (const Asa23Example &v : asa23Examples())
        QTest::newRow(v.name) << v;
    QTest::newRow(tenLines().name) << tenLines();
    for (const Asa23Example &v : singleRules())
        QTest::newRow(v.name) << v;
    // clang-format on
}

void TstAdviesAsa23::examples()
{
    QFETCH(Asa23Example, example);
    // Comparing whole lists checks the wording, number and order of the lines at once. For "liver,
    // generale: nothing" the list must hold the single line none.
    QCOMPARE(linesOf(resultOf(answersOf(example))), example.lines);
}

void TstAdviesAsa23::layout()
{
    forEachInput([](const Input &in) {
        const std::string text = resultOf(in);
        QVERIFY(text.starts_with("\r\n"));
        QVERIFY(!text.ends_with("\r\n"));
        const QStringList lines = linesOf(text);
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.size() <= 10);
        // The line none may not stand beside an actual advice: where it appears, it has to be the
        // whole list.
        if (lines.contains(item::none))
            QCOMPARE(lines, QStringList{item::none});
    });
}

void TstAdviesAsa23::orderIsFixed()
{
    forEachInput([](const Input &in) {
        const QStringList lines = linesOf(resultOf(in));
        if (lines == QStringList{item::none})
            return;
        // Starting at -1 lets one comparison catch three cases: indexOf() gives -1 for an unknown
        // line, and -1 > -1 fails; a repeated line has the same place as before; a misplaced one
        // has a lower place. Places 0, 3, 3 fail at the third line.
        qsizetype previous = -1;
        for (const QString &l : lines) {
            const qsizetype place = item::order.indexOf(l);
            QVERIFY2(place > previous, qPrintable(lines.join(u'|')));
            previous = place;
        }
    });
}

void TstAdviesAsa23::betaBlockersFollowRiskFactors()
{
    forEachInput([](const Input &in) {
        const QStringList lines = linesOf(resultOf(in));
        const bool grade1 = lines.contains(item::bb1);
        const bool grade2 = lines.contains(item::bb2);
        const int count = riskFactorsOf(in);
        // Together the three checks fix the grade for every count: 0 gives neither line, 1 and 2
        // give bb1, 3 to 6 give bb2. The row "two risk factors: first grade" sets hartlijden and
        // hartfalen, count 2, hence bb1.
        QVERIFY(!(grade1 && grade2));
        QCOMPARE(grade1 || grade2, count >= 1);
        QCOMPARE(grade2, count >= 3);
    });
}

void TstAdviesAsa23::hemostaseLinesExcludeEachOther()
{
    forEachInput([](const Input &in) {
        const QStringList lines = linesOf(resultOf(in));
        QVERIFY(!(lines.contains(item::hemostase) && lines.contains(item::maybeHemostase)));
    });
}

void TstAdviesAsa23::revascularisatieDoesNotCount()
{
    forEachInput([](const Input &in) {
        Input other = in;
        // Flipping the flag instead of setting it makes every input a real comparison of set
        // against unset, whichever way it was drawn.
        other.comorbiditeit.revascularisatie = !in.comorbiditeit.revascularisatie;
        QCOMPARE(resultOf(other), resultOf(in));
    });
}

// A rule compares a coded answer with exactly the codes it names: every other value,
// unanswered (0) included, gives the same result as every other.
void TstAdviesAsa23::codesWithoutRuleAreAlike_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<Code>>("withoutRule");
    // clang-format off
    QTest::newRow("leeftijd") << "leeftijd" << QList<Code>{0, 1, 2, 6};
    QTest::newRow("heelkunde") << "heelkunde" << QList<Code>{0, 1, 2, 6};
    // The value left out is 3, so ASA 2 falls in the same group as an unanswered class: the rules
    // are expected to single out ASA 3 alone.
    QTest::newRow("asa") << "asa" << QList<Code>{0, 1, 2, 4};
    QTest::newRow("obees") << "obees" << QList<Code>{0, 2, 3, -1};
    QTest::newRow("anesthesie") << "anesthesie" << QList<Code>{0, 1, 4, -1};
    // clang-format on
}

void TstAdviesAsa23::codesWithoutRuleAreAlike()
{
    QFETCH(QString, field);
    QFETCH(QList<Code>, withoutRule);
    forEachInput([&](const Input &in) {
        Input a = in;
        // The reference stays bound to a, so each assignment below changes the input that
        // resultOf(a) reads.
        Code &code = codeField(a, field);
        code = withoutRule.first();
        const std::string expected = resultOf(a);
        // The list's first value is compared with itself as well, so one input costs five
        // computations for four values, or 100000 for a row of 20000 inputs.
        for (const Code value : withoutRule) {
            code = value;
            QCOMPARE(resultOf(a), expected);
        }
    });
}

// The rules need no application object or event loop, so this main function creates none. The moc
// output is included below because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TstAdviesAsa23)
#include "tst_adviesasa23.moc"

// The ASA 2 and 3 rules without any window: the worked examples, and properties that must
// hold for every combination of answers.

#include "core/adviesasa23.h"
#include "support/asa23voorbeelden.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

using Invoer = Asa23Answers;

std::string advies(const Invoer &in)
{
    return adviesAsa23(in);
}

Invoer invoerVan(const Asa23Voorbeeld &v)
{
    Invoer in;
    in.asa.asa = v.asa;
    in.leeftijd.leeftijd = v.leeftijd;
    in.heelkunde.heelkunde = v.heelkunde;
    in.obees.obees = v.obees;
    in.anesthesie.anesthesie = v.anesthesie;
    for (const auto &[naam, veld] : comorbiditeitVelden)
        in.comorbiditeit.*veld = v.comorbiditeit.contains(naam);
    for (const auto &[naam, veld] : geneesmiddelVelden)
        in.geneesmiddelen.*veld = v.geneesmiddelen.contains(naam);
    return in;
}

// The lines after the empty first line of a result text.
QStringList lijnenVan(const std::string &tekst)
{
    QStringList lijnen = QString::fromStdString(tekst).split(QStringLiteral("\r\n"));
    lijnen.removeFirst();
    return lijnen;
}

int risicofactoren(const Invoer &in)
{
    const auto &c = in.comorbiditeit;
    return int(in.leeftijd.leeftijd == codes::leeftijdBoven70) + int(c.hartlijden)
        + int(c.hartfalen) + int(c.tia_cva) + int(c.insulinedependent) + int(c.creat_2);
}

// Codes 0 to 6 (0 unanswered, 6 no code at all), flags set one time in three, so that
// few and many risk factors both come up often.
Invoer willekeurig(QRandomGenerator &rng)
{
    const auto code = [&rng] { return Code(rng.bounded(7)); };
    const auto vlag = [&rng] { return rng.bounded(3) == 0; };
    Invoer in;
    in.leeftijd.leeftijd = code();
    in.heelkunde.heelkunde = code();
    in.asa.asa = rng.bounded(2) == 0 ? codes::asa2 : codes::asa3;
    in.obees.obees = code();
    in.anesthesie.anesthesie = code();
    for (const auto &[naam, veld] : comorbiditeitVelden)
        in.comorbiditeit.*veld = vlag();
    for (const auto &[naam, veld] : geneesmiddelVelden)
        in.geneesmiddelen.*veld = vlag();
    return in;
}

Code &codeVeld(Invoer &in, const QString &naam)
{
    if (naam == u"leeftijd")
        return in.leeftijd.leeftijd;
    if (naam == u"heelkunde")
        return in.heelkunde.heelkunde;
    if (naam == u"asa")
        return in.asa.asa;
    if (naam == u"obees")
        return in.obees.obees;
    return in.anesthesie.anesthesie;
}

// Cases beside the worked examples, each isolating one rule or one of its boundaries.
QList<Asa23Voorbeeld> enkeleRegels()
{
    using namespace codes;
    using namespace lijn;
    return {
        {"51-60 alone: ECG only", asa2, leeftijd51_60, mineure, non, {}, {}, generale, {ecg}},
        {"61-70 alone is no risk factor",
         asa2,
         leeftijd61_70,
         mineure,
         non,
         {},
         {},
         generale,
         {ecg, nier}},
        {"hypertension, mineure",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"hypertensie"},
         {},
         generale,
         {ecg}},
        {"hypertension, majeure",
         asa2,
         leeftijd16_50,
         majeure,
         non,
         {"hypertensie"},
         {},
         generale,
         {ecg, nier, cofo}},
        {"two risk factors: first grade",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"hartlijden", "hartfalen"},
         {},
         generale,
         {ecg, rx, bb1, echo}},
        {"stroke alone",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"tia_cva"},
         {},
         generale,
         {ecg, rx, bb1}},
        {"one risk factor, intermediaire: no renal",
         asa2,
         leeftijd16_50,
         intermediaire,
         non,
         {"hartlijden"},
         {},
         generale,
         {ecg, rx, bb1}},
        {"one risk factor, majeure: renal",
         asa2,
         leeftijd16_50,
         majeure,
         non,
         {"hartlijden"},
         {},
         generale,
         {ecg, nier, rx, bb1, cofo}},
        {"diabetes, majeure",
         asa2,
         leeftijd16_50,
         majeure,
         non,
         {"diabetes"},
         {},
         generale,
         {nier, glycemie, cofo}},
        {"severe lung disease, mineure",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"longlijden", "ernstig"},
         {},
         generale,
         {ecg, rx, long_}},
        {"both lung sub-flags: moderate wins",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"longlijden", "matig", "ernstig"},
         {},
         generale,
         {ecg, rx}},
        {"renal, locoregionale",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"nierlijden"},
         {},
         locoregionale,
         {ecg, nier, glycemie, rx, cofo, hemostase}},
        {"renal, ASA 3, majeure",
         asa3,
         leeftijd16_50,
         majeure,
         non,
         {"nierlijden"},
         {},
         generale,
         {ecg, nier, glycemie, rx, cofo, hemostase}},
        {"renal, ASA 3, mineure: no coagulation",
         asa3,
         leeftijd16_50,
         mineure,
         non,
         {"nierlijden"},
         {},
         generale,
         {ecg, nier, glycemie, rx, cofo}},
        {"renal with anticoagulants: coagulation only once",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"nierlijden"},
         {"anticoagulantia"},
         locoregionale,
         {ecg, nier, glycemie, rx, cofo, hemostase}},
        {"liver, generale: nothing",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"leverziekte"},
         {},
         generale,
         {geen}},
        {"liver, anaesthesia unknown: nothing",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {"leverziekte"},
         {},
         nonConnue,
         {geen}},
        {"anaemia alone", asa2, leeftijd16_50, mineure, non, {"anemie"}, {}, generale, {cofo}},
        {"diuretics", asa2, leeftijd16_50, mineure, non, {}, {"diuretica"}, generale, {ecg, nier}},
        {"anti-arrhythmics",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {},
         {"anti_aritmica"},
         generale,
         {ecg}},
        {"antidepressants",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {},
         {"antidepressiva"},
         generale,
         {ecg}},
        {"anthracyclines",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {},
         {"anthracyclines"},
         generale,
         {ecg}},
        {"corticoids",
         asa2,
         leeftijd16_50,
         mineure,
         non,
         {},
         {"corticoiden"},
         generale,
         {glycemie}},
        {"laxatives", asa2, leeftijd16_50, mineure, non, {}, {"laxativa"}, generale, {nier}},
    };
}

constexpr int steekproef = 20000;

void elkeInvoer(const std::function<void(const Invoer &)> &controle)
{
    QRandomGenerator rng(20240611u); // fixed: a failure repeats
    for (int i = 0; i < steekproef && !QTest::currentTestFailed(); ++i)
        controle(willekeurig(rng));
}

} // namespace

class TstAdviesAsa23 final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void voorbeelden_data();
    void voorbeelden();
    void opmaak();
    void volgordeLigtVast();
    void betablokkersVolgenRisicofactoren();
    void hemostaseLijnenSluitenElkaarUit();
    void revascularisatieTeltNiet();
    void codesZonderRegelZijnGelijk_data();
    void codesZonderRegelZijnGelijk();
};

void TstAdviesAsa23::voorbeelden_data()
{
    QTest::addColumn<Asa23Voorbeeld>("voorbeeld");
    for (const Asa23Voorbeeld &v : asa23Voorbeelden())
        QTest::newRow(v.naam) << v;
    QTest::newRow(tienLijnen().naam) << tienLijnen();
    for (const Asa23Voorbeeld &v : enkeleRegels())
        QTest::newRow(v.naam) << v;
}

void TstAdviesAsa23::voorbeelden()
{
    QFETCH(Asa23Voorbeeld, voorbeeld);
    QCOMPARE(lijnenVan(advies(invoerVan(voorbeeld))), voorbeeld.lijnen);
}

void TstAdviesAsa23::opmaak()
{
    elkeInvoer([](const Invoer &in) {
        const std::string tekst = advies(in);
        QVERIFY(tekst.starts_with("\r\n"));
        QVERIFY(!tekst.ends_with("\r\n"));
        const QStringList lijnen = lijnenVan(tekst);
        QVERIFY(!lijnen.isEmpty());
        QVERIFY(lijnen.size() <= 10);
        if (lijnen.contains(lijn::geen))
            QCOMPARE(lijnen, QStringList{lijn::geen});
    });
}

void TstAdviesAsa23::volgordeLigtVast()
{
    elkeInvoer([](const Invoer &in) {
        const QStringList lijnen = lijnenVan(advies(in));
        if (lijnen == QStringList{lijn::geen})
            return;
        qsizetype vorige = -1;
        for (const QString &l : lijnen) {
            const qsizetype plaats = lijn::volgorde.indexOf(l);
            QVERIFY2(plaats > vorige, qPrintable(lijnen.join(u'|')));
            vorige = plaats;
        }
    });
}

void TstAdviesAsa23::betablokkersVolgenRisicofactoren()
{
    elkeInvoer([](const Invoer &in) {
        const QStringList lijnen = lijnenVan(advies(in));
        const bool graad1 = lijnen.contains(lijn::bb1);
        const bool graad2 = lijnen.contains(lijn::bb2);
        const int aantal = risicofactoren(in);
        QVERIFY(!(graad1 && graad2));
        QCOMPARE(graad1 || graad2, aantal >= 1);
        QCOMPARE(graad2, aantal >= 3);
    });
}

void TstAdviesAsa23::hemostaseLijnenSluitenElkaarUit()
{
    elkeInvoer([](const Invoer &in) {
        const QStringList lijnen = lijnenVan(advies(in));
        QVERIFY(!(lijnen.contains(lijn::hemostase) && lijnen.contains(lijn::eventueel)));
    });
}

void TstAdviesAsa23::revascularisatieTeltNiet()
{
    elkeInvoer([](const Invoer &in) {
        Invoer ander = in;
        ander.comorbiditeit.revascularisatie = !in.comorbiditeit.revascularisatie;
        QCOMPARE(advies(ander), advies(in));
    });
}

// A rule compares a coded answer with exactly the codes it names: every other value,
// unanswered (0) included, gives the same result as every other.
void TstAdviesAsa23::codesZonderRegelZijnGelijk_data()
{
    QTest::addColumn<QString>("veld");
    QTest::addColumn<QList<Code>>("zonderRegel");
    QTest::newRow("leeftijd") << "leeftijd" << QList<Code>{0, 1, 2, 6};
    QTest::newRow("heelkunde") << "heelkunde" << QList<Code>{0, 1, 2, 6};
    QTest::newRow("asa") << "asa" << QList<Code>{0, 1, 2, 4};
    QTest::newRow("obees") << "obees" << QList<Code>{0, 2, 3, -1};
    QTest::newRow("anesthesie") << "anesthesie" << QList<Code>{0, 1, 4, -1};
}

void TstAdviesAsa23::codesZonderRegelZijnGelijk()
{
    QFETCH(QString, veld);
    QFETCH(QList<Code>, zonderRegel);
    elkeInvoer([&](const Invoer &in) {
        Invoer a = in;
        Code &code = codeVeld(a, veld);
        code = zonderRegel.first();
        const std::string verwacht = advies(a);
        for (const Code waarde : zonderRegel) {
            code = waarde;
            QCOMPARE(advies(a), verwacht);
        }
    });
}

QTEST_APPLESS_MAIN(TstAdviesAsa23)
#include "tst_adviesasa23.moc"

// The ASA 2 and 3 path through the real pages: every worked example answered with clicks,
// ending on the result label; and the answers that the rule set of a path must not read.
#include "questionnaire/frmanemie.h"
#include "questionnaire/frmanesthesie.h"
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmgeneesmiddelen.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "questionnaire/registry.h"
#include "recommendation/frmonderzoeken.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "tests/recommendation/asa23voorbeelden.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Index of the button that records `code`: index + 1 for the larger groups; the yes/no
// question has "non" (2) at index 0 and "oui" (1) at index 1.
int indexVan(Code code)
{
    // A code of 3 clicks button 2; a code of 0 would give -1, and choose() ends the program when
    // the group has no button under that number.
    return code - 1;
}

int jaNeeIndex(Code code)
{
    // Every code other than oui gives index 0 and so clicks "non".
    return code == codes::oui ? 1 : 0;
}

// Puts a line break before the first line as well as between lines: {"a", "b"} becomes
// "\r\na\r\nb". The comparisons are exact, so the leading empty line and the CR LF endings are
// tested too.
QString resultaat(const QStringList &lijnen)
{
    return QStringLiteral("\r\n") + lijnen.join(QStringLiteral("\r\n"));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every example
// is answered on newly built pages. beantwoord() does the clicking, and the tests then read the
// result page.
class TstResultaatAsa23 final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void voorbeelden_data();
    void voorbeelden();
    void labelToontTienLijnen();
    void ongelezenAntwoordenVeranderenNiets();
    void asa1LeestGeenAsa23Antwoorden();

private:
    // Dereferences without a check, so use it only between init() and cleanup().
    Registry &pages() { return *m_registry; }
    void beantwoord(const Asa23Voorbeeld &v);

    // Declared before m_registry so that it is destroyed after it: the registry is constructed
    // from this object.
    RecordingPlatform m_platform;
    std::unique_ptr<Registry> m_registry;
};

void TstResultaatAsa23::init()
{
    // Drops what the previous test recorded; voorbeelden() requires the message list to be empty.
    m_platform = RecordingPlatform();
    m_registry = std::make_unique<Registry>(m_platform);
}

void TstResultaatAsa23::cleanup()
{
    // Destroying the registry must leave no window behind. The wait runs the event loop, so
    // deferred deletions can finish, and a window that remains fails the test here instead of
    // disturbing the next one.
    m_registry.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// From page 1 to the result page, with clicks only.
void TstResultaatAsa23::beantwoord(const Asa23Voorbeeld &v)
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.toon();
    choose(leeftijd.OptLeeftijd, indexVan(v.leeftijd));
    next(leeftijd);
    FrmHeelkunde &heelkunde = pages().heelkunde();
    choose(heelkunde.OptHeelkunde, indexVan(v.heelkunde));
    next(heelkunde);
    FrmAsa &asa = pages().asa();
    choose(asa.OptAsa, indexVan(v.asa));
    next(asa);
    FrmObees &obees = pages().obees();
    choose(obees.OptObees, jaNeeIndex(v.obees));
    next(obees);

    FrmComorbiditeit &c = pages().comorbiditeit();
    // A window becomes active asynchronously, so wait before clicking in it. Arriving here also
    // shows that the ASA answer chose this path: with ASA 1 the anaemia page follows instead.
    expectActive(c);
    // A name in an example that is neither here nor among the sub-options is skipped without a
    // failure, so a new field needs a row.
    const QList<std::pair<const char *, QCheckBox *>> vakjes = {
        {"hypertensie", c.ChkHypertensie}, {"hartlijden", c.ChkHartlijden},
        {"revascularisatie", c.ChkRevascularisatie}, {"hartfalen", c.ChkHartfalen},
        {"tia_cva", c.ChkTia_cva}, {"diabetes", c.ChkDiabetes},
        {"nierlijden", c.ChkNierlijden}, {"longlijden", c.ChkLonglijden},
        {"anemie", c.ChkAnemie}, {"leverziekte", c.ChkLeverziekte}};
    // tick() is a plain click that toggles, so it counts on the boxes of a new registry being
    // clear.
    for (const auto &[veld, vakje] : vakjes) {
        if (v.comorbiditeit.contains(QLatin1String(veld)))
            tick(vakje);
    }
    // The sub-options, after their boxes: choosing one keeps its box ticked.
    const QList<std::tuple<const char *, QButtonGroup *, int>> subopties = {
        {"insulinedependent", c.OptInsuline, 1}, {"creat_2", c.OptNierlijden, 1},
        {"matig", c.OptLonglijden, 0}, {"ernstig", c.OptLonglijden, 1}};
    // For {"nierlijden", "creat_2"} the loop above ticks ChkNierlijden and this one clicks button
    // 1 of OptNierlijden.
    for (const auto &[veld, groep, index] : subopties) {
        if (v.comorbiditeit.contains(QLatin1String(veld)))
            choose(groep, index);
    }
    next(c);

    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    expectActive(g);
    const QList<std::pair<const char *, QCheckBox *>> middelen = {
        {"diuretica", g.ChkDiuretica}, {"laxativa", g.ChkLaxativa},
        {"anticoagulantia", g.ChkAnticoagulantia}, {"digitalis", g.ChkDigitalis},
        {"corticoiden", g.ChkCorticoiden}, {"anti_aritmica", g.ChkAnti_aritmica},
        {"antidepressiva", g.ChkAntidepressiva}, {"neuroleptica", g.ChkNeuroleptica},
        {"anthracyclines", g.ChkAnthracyclines}};
    for (const auto &[veld, vakje] : middelen) {
        if (v.geneesmiddelen.contains(QLatin1String(veld)))
            tick(vakje);
    }
    next(g);

    FrmAnesthesie &anesthesie = pages().anesthesie();
    expectActive(anesthesie);
    choose(anesthesie.OptAnesthesie, indexVan(v.anesthesie));
    next(anesthesie);
    expectActive(pages().onderzoeken());
}

void TstResultaatAsa23::voorbeelden_data()
{
    QTest::addColumn<Asa23Voorbeeld>("voorbeeld");
    for (const Asa23Voorbeeld &v : asa23Voorbeelden())
        QTest::newRow(v.naam) << v;
    QTest::newRow(tienLijnen().naam) << tienLijnen();
}

void TstResultaatAsa23::voorbeelden()
{
    QFETCH(Asa23Voorbeeld, voorbeeld);
    beantwoord(voorbeeld);
    const FrmOnderzoeken &result = pages().onderzoeken();
    // The label and the string kept by the page are checked separately, so that neither can drift
    // from the other.
    QCOMPARE(result.LblOnderzoeken->text(), resultaat(voorbeeld.lijnen));
    QCOMPARE(result.onderzoeken, resultaat(voorbeeld.lijnen));
    QVERIFY(m_platform.messages.isEmpty());
}

// The longest result fits the fixed label, a line wider than it wrapping at word
// boundaries.
void TstResultaatAsa23::labelToontTienLijnen()
{
    beantwoord(tienLijnen());
    const QLabel *const label = pages().onderzoeken().LblOnderzoeken;
    QCOMPARE(label->size(), QSize(470, 249));
    QVERIFY(label->wordWrap());
    const QRect binnen = label->contentsRect();
    // Lays the text out in the label's inner width and returns the rectangle it needs. With top
    // left alignment, too many lines stick out at the bottom and too wide a word at the right;
    // either makes contains() false.
    const QRect nodig = label->fontMetrics().boundingRect(
        binnen, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    QVERIFY2(binnen.contains(nodig), qPrintable(QStringLiteral("%1 x %2").arg(nodig.width()).arg(nodig.height())));
}

// "beta-bloquants" has no field, revascularisation is read by no rule, and the anaemia
// answer belongs to the ASA 1 path.
void TstResultaatAsa23::ongelezenAntwoordenVeranderenNiets()
{
    beantwoord(tienLijnen());
    FrmOnderzoeken &result = pages().onderzoeken();
    const QString voor = result.LblOnderzoeken->text();
    QCOMPARE(voor, resultaat(tienLijnen().lijnen));

    tick(pages().geneesmiddelen().ChkB_Blokkers);
    tick(pages().comorbiditeit().ChkRevascularisatie);
    // The anaemia page is not visited on this path, so its field is set directly, once to each
    // answer.
    for (const Code anemie : {codes::oui, codes::non}) {
        pages().anemie().anemie = anemie;
        // Takes the activation away and gives it back, so that a result rebuilt on activation
        // would show any influence of the changed answers.
        reactivate(result);
        QCOMPARE(result.LblOnderzoeken->text(), voor);
    }
    // Proves that the clicks arrived; otherwise an unchanged text could simply mean that nothing
    // was ticked.
    QVERIFY(pages().geneesmiddelen().ChkB_Blokkers->isChecked());
    QVERIFY(pages().comorbiditeit().revascularisatie);
}

// Whatever the comorbidity, medication and anaesthesia pages hold from an earlier pass,
// an ASA 1 patient gets the ASA 1 result.
void TstResultaatAsa23::asa1LeestGeenAsa23Antwoorden()
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.toon();
    choose(leeftijd.OptLeeftijd, indexVan(codes::leeftijd16_50));
    next(leeftijd);
    choose(pages().heelkunde().OptHeelkunde, indexVan(codes::mineure));
    next(pages().heelkunde());
    choose(pages().asa().OptAsa, indexVan(codes::asa1));
    next(pages().asa());
    choose(pages().obees().OptObees, jaNeeIndex(codes::non));
    next(pages().obees());
    choose(pages().anemie().OptAnemie, jaNeeIndex(codes::non));
    next(pages().anemie());
    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    QCOMPARE(result.LblOnderzoeken->text(), resultaat({lijn::geen}));

    FrmComorbiditeit &c = pages().comorbiditeit();
    // These pages are not opened on the ASA 1 path, so their fields are set through pointers to
    // members instead of by clicks.
    for (const auto &[naam, veld] : comorbiditeitVelden)
        c.*veld = true;
    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    for (const auto &[naam, veld] : geneesmiddelVelden)
        g.*veld = true;
    pages().anesthesie().anesthesie = codes::locoregionale;
    reactivate(result);
    QCOMPARE(result.LblOnderzoeken->text(), resultaat({lijn::geen}));
}

QTEST_MAIN(TstResultaatAsa23)
#include "tst_resultaatasa23.moc"

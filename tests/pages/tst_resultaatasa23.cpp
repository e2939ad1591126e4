// The ASA 2 and 3 path through the real pages: every worked example answered with clicks,
// ending on the result label; the answers that the rule set of a path must not read; and
// the result page that shows and prints the current patient's result however it comes up.
#include "kit/activation.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/asa23voorbeelden.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "support/recordingprinter.h"
#include "support/registryfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Index of the button that records `code`: index + 1 for the larger groups; the yes/no
// question has "non" (2) at index 0 and "oui" (1) at index 1.
int indexVan(Code code)
{
    return code - 1;
}

int jaNeeIndex(Code code)
{
    return code == codes::oui ? 1 : 0;
}

QString resultaat(const QStringList &lijnen)
{
    return QStringLiteral("\r\n") + lijnen.join(QStringLiteral("\r\n"));
}

} // namespace

class TstResultaatAsa23 final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void voorbeelden_data();
    void voorbeelden();
    void labelToontTienLijnen();
    void ongelezenAntwoordenVeranderenNiets();
    void asa1LeestGeenAsa23Antwoorden();
    void zonderActivering_data();
    void zonderActivering();
    void dubbeleDrukOpLaatsteVolgende_data();
    void dubbeleDrukOpLaatsteVolgende();
    void afdrukVolgtDeAntwoorden();

private:
    PageFrame &beantwoordTotLaatstePagina(const Asa23Voorbeeld &v);
    void beantwoord(const Asa23Voorbeeld &v);
    PageFrame &beantwoordAsa1TotLaatstePagina();
};

void TstResultaatAsa23::init()
{
    setDoubleClickInterval(0);
    startPages();
}

void TstResultaatAsa23::cleanup()
{
    endPages();
}

// From page 1 to the result page, with clicks only.
void TstResultaatAsa23::beantwoord(const Asa23Voorbeeld &v)
{
    PageFrame &laatste = beantwoordTotLaatstePagina(v);
    next(laatste);
    expectActive(pages().onderzoeken());
}

// From page 1 to the anaesthesia page, answered, before its Next.
PageFrame &TstResultaatAsa23::beantwoordTotLaatstePagina(const Asa23Voorbeeld &v)
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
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
    expectActive(c);
    const QList<std::pair<const char *, QCheckBox *>> vakjes = {
        {"hypertensie", c.ChkHypertensie},
        {"hartlijden", c.ChkHartlijden},
        {"revascularisatie", c.ChkRevascularisatie},
        {"hartfalen", c.ChkHartfalen},
        {"tia_cva", c.ChkTia_cva},
        {"diabetes", c.ChkDiabetes},
        {"nierlijden", c.ChkNierlijden},
        {"longlijden", c.ChkLonglijden},
        {"anemie", c.ChkAnemie},
        {"leverziekte", c.ChkLeverziekte}};
    for (const auto &[veld, vakje] : vakjes) {
        if (v.comorbiditeit.contains(QLatin1String(veld)))
            tick(vakje);
    }
    // The sub-options, after their boxes: choosing one keeps its box ticked.
    const QList<std::tuple<const char *, QButtonGroup *, int>> subopties = {
        {"insulinedependent", c.OptInsuline, 1},
        {"creat_2", c.OptNierlijden, 1},
        {"matig", c.OptLonglijden, 0},
        {"ernstig", c.OptLonglijden, 1}};
    for (const auto &[veld, groep, index] : subopties) {
        if (v.comorbiditeit.contains(QLatin1String(veld)))
            choose(groep, index);
    }
    next(c);

    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    expectActive(g);
    const QList<std::pair<const char *, QCheckBox *>> middelen = {
        {"diuretica", g.ChkDiuretica},
        {"laxativa", g.ChkLaxativa},
        {"anticoagulantia", g.ChkAnticoagulantia},
        {"digitalis", g.ChkDigitalis},
        {"corticoiden", g.ChkCorticoiden},
        {"anti_aritmica", g.ChkAnti_aritmica},
        {"antidepressiva", g.ChkAntidepressiva},
        {"neuroleptica", g.ChkNeuroleptica},
        {"anthracyclines", g.ChkAnthracyclines}};
    for (const auto &[veld, vakje] : middelen) {
        if (v.geneesmiddelen.contains(QLatin1String(veld)))
            tick(vakje);
    }
    next(g);

    FrmAnesthesie &anesthesie = pages().anesthesie();
    expectActive(anesthesie);
    choose(anesthesie.OptAnesthesie, indexVan(v.anesthesie));
    return anesthesie;
}

// An ASA 1 patient, "51 - 60", urogenital surgery, obese, anaemia "oui", up to the anaemia
// page's Next.
PageFrame &TstResultaatAsa23::beantwoordAsa1TotLaatstePagina()
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
    choose(leeftijd.OptLeeftijd, indexVan(codes::leeftijd51_60));
    next(leeftijd);
    choose(pages().heelkunde().OptHeelkunde, indexVan(codes::urogenitale));
    next(pages().heelkunde());
    choose(pages().asa().OptAsa, indexVan(codes::asa1));
    next(pages().asa());
    choose(pages().obees().OptObees, jaNeeIndex(codes::oui));
    next(pages().obees());
    FrmAnemie &anemie = pages().anemie();
    expectActive(anemie);
    choose(anemie.OptAnemie, jaNeeIndex(codes::oui));
    return anemie;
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
    const QRect nodig = label->fontMetrics().boundingRect(
        binnen, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    QVERIFY2(binnen.contains(nodig),
             qPrintable(QStringLiteral("%1 x %2").arg(nodig.width()).arg(nodig.height())));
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
    for (const Code anemie : {codes::oui, codes::non}) {
        pages().anemie().anemie = anemie;
        reactivate(result);
        QCOMPARE(result.LblOnderzoeken->text(), voor);
    }
    QVERIFY(pages().geneesmiddelen().ChkB_Blokkers->isChecked());
    QVERIFY(pages().comorbiditeit().revascularisatie);
}

// Whatever the comorbidity, medication and anaesthesia pages hold from an earlier pass,
// an ASA 1 patient gets the ASA 1 result.
void TstResultaatAsa23::asa1LeestGeenAsa23Antwoorden()
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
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
    for (const auto &[naam, veld] : comorbiditeitVelden)
        c.*veld = true;
    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    for (const auto &[naam, veld] : geneesmiddelVelden)
        g.*veld = true;
    pages().anesthesie().anesthesie = codes::locoregionale;
    reactivate(result);
    QCOMPARE(result.LblOnderzoeken->text(), resultaat({lijn::geen}));
}

namespace {
const QString asa1Resultaat = QStringLiteral("\r\n- faire  un ECG\r\n- faire une glycémie"
                                             "\r\n- faire un Cofo\r\n- faire un sédiment urinaire");
} // namespace

// A window manager that does not focus new windows: the result page is shown and never
// becomes the active window. It still shows, and prints, the current patient's result, for
// both paths and for the second patient after "DEBUT".
void TstResultaatAsa23::zonderActivering_data()
{
    QTest::addColumn<bool>("eersteAsa1");
    QTest::newRow("ASA 1, then ASA 2 or 3") << true;
    QTest::newRow("ASA 2 or 3, then ASA 1") << false;
}

void TstResultaatAsa23::zonderActivering()
{
    QFETCH(bool, eersteAsa1);
    const QSignalBlocker geenActivering(&pages().activation());
    RecordingPrinter printer;
    FrmOnderzoeken &result = pages().onderzoeken();
    result.setPrinter(&printer);

    for (const bool asa1 : {eersteAsa1, !eersteAsa1}) {
        QString verwacht;
        if (asa1) {
            next(beantwoordAsa1TotLaatstePagina());
            verwacht = asa1Resultaat;
        } else {
            beantwoord(tienLijnen());
            verwacht = resultaat(tienLijnen().lijnen);
        }
        QVERIFY(result.isVisible());
        QCOMPARE(result.LblOnderzoeken->text(), verwacht);
        QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
        QCOMPARE(printer.printed,
                 QStringList{QStringLiteral("Management recommandé:\r\n") + verwacht});
        printer.printed.clear();

        QTest::mouseClick(result.CmdStart, Qt::LeftButton);
        QVERIFY(!result.isVisible());
        QVERIFY(result.LblOnderzoeken->text().isEmpty());
        QVERIFY(result.CmdStart->accessibleDescription().isEmpty()); // nor told any more
        QTRY_VERIFY(pages().leeftijd().isVisible());
    }
}

// "DEBUT" stands where the last page's Next was and has the focus: a double click on Next,
// or a second Enter, must not throw the result away. After the interval it resets.
void TstResultaatAsa23::dubbeleDrukOpLaatsteVolgende_data()
{
    QTest::addColumn<bool>("metToetsen");
    QTest::addColumn<bool>("asa1");
    QTest::newRow("two clicks, ASA 1") << false << true;
    QTest::newRow("two clicks, ASA 2 or 3") << false << false;
    QTest::newRow("two Enter presses, ASA 1") << true << true;
    QTest::newRow("two Enter presses, ASA 2 or 3") << true << false;
}

void TstResultaatAsa23::dubbeleDrukOpLaatsteVolgende()
{
    QFETCH(bool, metToetsen);
    QFETCH(bool, asa1);
    constexpr int interval = 400; // the desktops' usual double-click interval
    setDoubleClickInterval(interval);

    PageFrame &laatste =
        asa1 ? beantwoordAsa1TotLaatstePagina() : beantwoordTotLaatstePagina(tienLijnen());
    const QString verwacht = asa1 ? asa1Resultaat : resultaat(tienLijnen().lijnen);
    FrmOnderzoeken &result = pages().onderzoeken();
    QSignalSpy startGeklikt(result.CmdStart, &QPushButton::clicked);
    if (metToetsen) {
        laatste.CmdVolgende->setFocus(Qt::TabFocusReason);
        QTest::keyClick(laatste.CmdVolgende, Qt::Key_Return);
        QTRY_VERIFY(result.isVisible());
        QCOMPARE(result.focusWidget(), result.CmdStart);
        QTest::keyClick(result.CmdStart, Qt::Key_Return);
        QTRY_COMPARE(startGeklikt.size(), 1); // the key's click comes after a short animation
    } else {
        const QPoint plek =
            laatste.CmdVolgende->mapTo(&laatste, laatste.CmdVolgende->rect().center());
        QTest::mouseClick(laatste.windowHandle(), Qt::LeftButton, {}, plek);
        QVERIFY(result.isVisible());
        QCOMPARE(result.childAt(plek), result.CmdStart);
        QTest::mouseClick(result.windowHandle(), Qt::LeftButton, {}, plek);
        QCOMPARE(startGeklikt.size(), 1);
    }
    QVERIFY(result.isVisible());
    QCOMPARE(result.LblOnderzoeken->text(), verwacht);
    QCOMPARE(result.onderzoeken, verwacht);
    QVERIFY(pages().asa().asa != 0);

    QTest::qWait(interval); // the user reads the result
    QTest::mouseClick(result.CmdStart, Qt::LeftButton);
    expectActive(pages().leeftijd());
    QVERIFY(!result.isVisible());
    QCOMPARE(pages().asa().asa, Code(0));
}

// The print button prints the answers as they are at the click: an answer changed while
// the result page is up (an assistive technology reaches the hidden pages' controls too) is
// printed, and shown, at once.
void TstResultaatAsa23::afdrukVolgtDeAntwoorden()
{
    RecordingPrinter printer;
    FrmOnderzoeken &result = pages().onderzoeken();
    result.setPrinter(&printer);
    next(beantwoordAsa1TotLaatstePagina());
    expectActive(result);
    QCOMPARE(result.LblOnderzoeken->text(), asa1Resultaat);

    pages().obees().OptObees->button(jaNeeIndex(codes::non))->setChecked(true);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    const QString zonderGlycemie =
        QStringLiteral("\r\n- faire  un ECG\r\n- faire un Cofo\r\n- faire un sédiment urinaire");
    QCOMPARE(printer.printed,
             QStringList{QStringLiteral("Management recommandé:\r\n") + zonderGlycemie});
    QCOMPARE(result.LblOnderzoeken->text(), zonderGlycemie);
}

QTEST_MAIN(TstResultaatAsa23)
#include "tst_resultaatasa23.moc"

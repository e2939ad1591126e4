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
#include "support/asa23examples.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "support/registryfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Index of the button that records `code`: index + 1 for the larger groups; the yes/no
// question has "non" (2) at index 0 and "oui" (1) at index 1.
int indexFor(Code code)
{
    return code - 1;
}

int yesNoIndex(Code code)
{
    return code == codes::oui ? 1 : 0;
}

QString resultFrom(const QStringList &lines)
{
    return QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TstResultAsa23 final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void examples_data();
    void examples();
    void labelShowsTenLines();
    void unreadAnswersChangeNothing();
    void asa1ReadsNoAsa23Answers();
    void withoutActivation_data();
    void withoutActivation();
    void printFollowsTheAnswers();

private:
    PageFrame &answerUpToLastPage(const Asa23Example &v);
    void answer(const Asa23Example &v);
    PageFrame &answerAsa1UpToLastPage();
};

void TstResultAsa23::init()
{
    setDoubleClickInterval(0);
    startPages();
}

void TstResultAsa23::cleanup()
{
    endPages();
}

// From page 1 to the result page, with clicks only.
void TstResultAsa23::answer(const Asa23Example &v)
{
    PageFrame &last = answerUpToLastPage(v);
    next(last);
    expectActive(pages().onderzoeken());
}

// From page 1 to the anaesthesia page, answered, before its Next.
PageFrame &TstResultAsa23::answerUpToLastPage(const Asa23Example &v)
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
    choose(leeftijd.OptLeeftijd, indexFor(v.leeftijd));
    next(leeftijd);
    FrmHeelkunde &heelkunde = pages().heelkunde();
    choose(heelkunde.OptHeelkunde, indexFor(v.heelkunde));
    next(heelkunde);
    FrmAsa &asa = pages().asa();
    choose(asa.OptAsa, indexFor(v.asa));
    next(asa);
    FrmObees &obees = pages().obees();
    choose(obees.OptObees, yesNoIndex(v.obees));
    next(obees);

    FrmComorbiditeit &c = pages().comorbiditeit();
    expectActive(c);
    const QList<std::pair<const char *, QCheckBox *>> boxes = {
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
    for (const auto &[field, box] : boxes) {
        if (v.comorbiditeit.contains(QLatin1String(field)))
            tick(box);
    }
    // The sub-options, after their boxes: choosing one keeps its box ticked.
    const QList<std::tuple<const char *, QButtonGroup *, int>> subOptions = {
        {"insulinedependent", c.OptInsuline, 1},
        {"creat_2", c.OptNierlijden, 1},
        {"matig", c.OptLonglijden, 0},
        {"ernstig", c.OptLonglijden, 1}};
    for (const auto &[field, group, index] : subOptions) {
        if (v.comorbiditeit.contains(QLatin1String(field)))
            choose(group, index);
    }
    next(c);

    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    expectActive(g);
    const QList<std::pair<const char *, QCheckBox *>> medications = {
        {"diuretica", g.ChkDiuretica},
        {"laxativa", g.ChkLaxativa},
        {"anticoagulantia", g.ChkAnticoagulantia},
        {"digitalis", g.ChkDigitalis},
        {"corticoiden", g.ChkCorticoiden},
        {"anti_aritmica", g.ChkAnti_aritmica},
        {"antidepressiva", g.ChkAntidepressiva},
        {"neuroleptica", g.ChkNeuroleptica},
        {"anthracyclines", g.ChkAnthracyclines}};
    for (const auto &[field, box] : medications) {
        if (v.geneesmiddelen.contains(QLatin1String(field)))
            tick(box);
    }
    next(g);

    FrmAnesthesie &anesthesie = pages().anesthesie();
    expectActive(anesthesie);
    choose(anesthesie.OptAnesthesie, indexFor(v.anesthesie));
    return anesthesie;
}

// An ASA 1 patient, "51 - 60", urogenital surgery, obese, anaemia "oui", up to the anaemia
// page's Next.
PageFrame &TstResultAsa23::answerAsa1UpToLastPage()
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
    choose(leeftijd.OptLeeftijd, indexFor(codes::leeftijd51_60));
    next(leeftijd);
    choose(pages().heelkunde().OptHeelkunde, indexFor(codes::urogenitale));
    next(pages().heelkunde());
    choose(pages().asa().OptAsa, indexFor(codes::asa1));
    next(pages().asa());
    choose(pages().obees().OptObees, yesNoIndex(codes::oui));
    next(pages().obees());
    FrmAnemie &anemie = pages().anemie();
    expectActive(anemie);
    choose(anemie.OptAnemie, yesNoIndex(codes::oui));
    return anemie;
}

void TstResultAsa23::examples_data()
{
    QTest::addColumn<Asa23Example>("example");
    // clang-format off
    for (const Asa23Example &v : asa23Examples())
        QTest::newRow(v.name) << v;
    QTest::newRow(tenLines().name) << tenLines();
    // clang-format on
}

void TstResultAsa23::examples()
{
    QFETCH(Asa23Example, example);
    answer(example);
    const FrmOnderzoeken &result = pages().onderzoeken();
    QCOMPARE(result.LblOnderzoeken->text(), resultFrom(example.lines));
    QCOMPARE(result.onderzoeken, resultFrom(example.lines));
    QVERIFY(m_platform.messages.isEmpty());
}

// The longest result fits the fixed label, a line wider than it wrapping at word
// boundaries.
void TstResultAsa23::labelShowsTenLines()
{
    answer(tenLines());
    const QLabel *const label = pages().onderzoeken().LblOnderzoeken;
    QCOMPARE(label->size(), QSize(470, 249));
    QVERIFY(label->wordWrap());
    const QRect inside = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(
        inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
    QVERIFY2(inside.contains(needed),
             qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
}

// "beta-bloquants" has no field, revascularisation is read by no rule, and the anaemia
// answer belongs to the ASA 1 path.
void TstResultAsa23::unreadAnswersChangeNothing()
{
    answer(tenLines());
    FrmOnderzoeken &result = pages().onderzoeken();
    const QString before = result.LblOnderzoeken->text();
    QCOMPARE(before, resultFrom(tenLines().lines));

    tick(pages().geneesmiddelen().ChkB_Blokkers);
    tick(pages().comorbiditeit().ChkRevascularisatie);
    for (const Code anemie : {codes::oui, codes::non}) {
        pages().anemie().anemie = anemie;
        reactivate(result);
        QCOMPARE(result.LblOnderzoeken->text(), before);
    }
    QVERIFY(pages().geneesmiddelen().ChkB_Blokkers->isChecked());
    QVERIFY(pages().comorbiditeit().revascularisatie);
}

// Whatever the comorbidity, medication and anaesthesia pages hold from an earlier pass,
// an ASA 1 patient gets the ASA 1 result.
void TstResultAsa23::asa1ReadsNoAsa23Answers()
{
    FrmLeeftijd &leeftijd = pages().leeftijd();
    leeftijd.showPage();
    choose(leeftijd.OptLeeftijd, indexFor(codes::leeftijd16_50));
    next(leeftijd);
    choose(pages().heelkunde().OptHeelkunde, indexFor(codes::mineure));
    next(pages().heelkunde());
    choose(pages().asa().OptAsa, indexFor(codes::asa1));
    next(pages().asa());
    choose(pages().obees().OptObees, yesNoIndex(codes::non));
    next(pages().obees());
    choose(pages().anemie().OptAnemie, yesNoIndex(codes::non));
    next(pages().anemie());
    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    QCOMPARE(result.LblOnderzoeken->text(), resultFrom({item::none}));

    FrmComorbiditeit &c = pages().comorbiditeit();
    for (const auto &[name, field] : comorbidityFields)
        c.*field = true;
    FrmGeneesmiddelen &g = pages().geneesmiddelen();
    for (const auto &[name, field] : medicationFields)
        g.*field = true;
    pages().anesthesie().anesthesie = codes::locoregionale;
    reactivate(result);
    QCOMPARE(result.LblOnderzoeken->text(), resultFrom({item::none}));
}

namespace {
const QString asa1Result = QStringLiteral("\r\n- faire  un ECG\r\n- faire une glycémie"
                                          "\r\n- faire un Cofo\r\n- faire un sédiment urinaire");
} // namespace

// A window manager that does not focus new windows: the result page is shown and never
// becomes the active window. It still shows, and prints, the current patient's result, for
// both paths and for the second patient after "DEBUT".
void TstResultAsa23::withoutActivation_data()
{
    QTest::addColumn<bool>("asa1First");
    // clang-format off
    QTest::newRow("ASA 1, then ASA 2 or 3") << true;
    QTest::newRow("ASA 2 or 3, then ASA 1") << false;
    // clang-format on
}

void TstResultAsa23::withoutActivation()
{
    QFETCH(bool, asa1First);
    const QSignalBlocker noActivation(&pages().activation());
    FrmOnderzoeken &result = pages().onderzoeken();

    for (const bool asa1 : {asa1First, !asa1First}) {
        QString expected;
        if (asa1) {
            next(answerAsa1UpToLastPage());
            expected = asa1Result;
        } else {
            answer(tenLines());
            expected = resultFrom(tenLines().lines);
        }
        QVERIFY(result.isVisible());
        QCOMPARE(result.LblOnderzoeken->text(), expected);
        QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
        QCOMPARE(m_platform.printed,
                 QStringList{QStringLiteral("Management recommandé:\r\n") + expected});
        m_platform.printed.clear();

        QTest::mouseClick(result.CmdStart, Qt::LeftButton);
        QVERIFY(!result.isVisible());
        QVERIFY(result.LblOnderzoeken->text().isEmpty());
        QVERIFY(result.CmdStart->accessibleDescription().isEmpty()); // nor told any more
        QTRY_VERIFY(pages().leeftijd().isVisible());
    }
}

// The print button prints the answers as they are at the click: an answer changed while
// the result page is up (an assistive technology reaches the hidden pages' controls too) is
// printed, and shown, at once.
void TstResultAsa23::printFollowsTheAnswers()
{
    FrmOnderzoeken &result = pages().onderzoeken();
    next(answerAsa1UpToLastPage());
    expectActive(result);
    QCOMPARE(result.LblOnderzoeken->text(), asa1Result);

    pages().obees().OptObees->button(yesNoIndex(codes::non))->setChecked(true);
    QTest::mouseClick(result.CmdPrint, Qt::LeftButton);
    const QString withoutGlycemie =
        QStringLiteral("\r\n- faire  un ECG\r\n- faire un Cofo\r\n- faire un sédiment urinaire");
    QCOMPARE(m_platform.printed,
             QStringList{QStringLiteral("Management recommandé:\r\n") + withoutGlycemie});
    QCOMPARE(result.LblOnderzoeken->text(), withoutGlycemie);
}

QTEST_MAIN(TstResultAsa23)
#include "tst_resultasa23.moc"

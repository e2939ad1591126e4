// What each option and box records, chosen by the caption the clinician reads: one table per
// page, caption -> field and value, every sub-option of the comorbidity page among them. A
// row swapped in a page's layout, or a caption that records another answer, fails here.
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
#include "support/bycaption.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "support/registryfixture.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Typed from the pages as the user sees them: page, caption, code recorded.
struct CodedChoice {
    // Looked up in codedPage() and captionsOf(), so it must be spelled the same in all three
    // places.
    const char *page;
    // UTF-8, as in the source file: it is read with fromUtf8(), since Latin-1 would turn the "é"
    // of "générale" into two characters and no control would match.
    const char *caption;
    // Not 0 in any row: codedChoice() takes 0 as the state of a page where nothing has been chosen
    // yet.
    int code;
};
// Row order matters within a page: checkCodedPage() clicks the options in this order. The codes
// need not follow it: on the yes/no pages "non" comes first and records 2.
constexpr CodedChoice codedChoices[] = {
    {"FrmLeeftijd", "< 16", 1},
    {"FrmLeeftijd", "16 - 50", 2},
    {"FrmLeeftijd", "51 - 60", 3},
    {"FrmLeeftijd", "61 - 70", 4},
    {"FrmLeeftijd", "> 70", 5},
    {"FrmHeelkunde", "cardiothoracique", 1},
    {"FrmHeelkunde", "mineure", 2},
    {"FrmHeelkunde", "intermédiaire", 3},
    {"FrmHeelkunde", "majeure", 4},
    {"FrmHeelkunde", "urogénitale, prothèse de hanche", 5},
    {"FrmAsa", "ASA 1", 1},
    {"FrmAsa", "ASA 2", 2},
    {"FrmAsa", "ASA 3", 3},
    {"FrmAsa", "ASA 4", 4},
    {"FrmObees", "non", 2},
    {"FrmObees", "oui", 1},
    {"FrmAnemie", "non", 2},
    {"FrmAnemie", "oui", 1},
    {"FrmAnesthesie", "générale", 1},
    {"FrmAnesthesie", "locorégionale", 2},
    {"FrmAnesthesie", "non connue", 3},
};

QStringList captionsOf(const QString &page)
{
    QStringList captions;
    for (const CodedChoice &choice : codedChoices) {
        if (QString::fromLatin1(choice.page) == page)
            captions << QString::fromUtf8(choice.caption);
    }
    return captions;
}

using C = ComorbiditeitAnswers;
// Pairs a printable name with a pointer to the flag, so that a failed comparison names the fields.
// trueFields() reports in this order, and the expected lists are compared unsorted, so they must
// keep it too. A flag left out here could be set wrongly without a test noticing.
const QList<QPair<QString, bool C::*>> comorbidityFields{
    {QStringLiteral("hypertensie"), &C::hypertensie},
    {QStringLiteral("hartlijden"), &C::hartlijden},
    {QStringLiteral("revascularisatie"), &C::revascularisatie},
    {QStringLiteral("hartfalen"), &C::hartfalen},
    {QStringLiteral("tia_cva"), &C::tia_cva},
    {QStringLiteral("diabetes"), &C::diabetes},
    {QStringLiteral("insulinedependent"), &C::insulinedependent},
    {QStringLiteral("nierlijden"), &C::nierlijden},
    {QStringLiteral("creat_2"), &C::creat_2},
    {QStringLiteral("longlijden"), &C::longlijden},
    {QStringLiteral("matig"), &C::matig},
    {QStringLiteral("ernstig"), &C::ernstig},
    {QStringLiteral("anemie"), &C::anemie},
    {QStringLiteral("leverziekte"), &C::leverziekte},
};

using G = GeneesmiddelenAnswers;
const QList<QPair<QString, bool G::*>> medicationFields{
    {QStringLiteral("diuretica"), &G::diuretica},
    {QStringLiteral("laxativa"), &G::laxativa},
    {QStringLiteral("anticoagulantia"), &G::anticoagulantia},
    {QStringLiteral("digitalis"), &G::digitalis},
    {QStringLiteral("corticoiden"), &G::corticoiden},
    {QStringLiteral("anti_aritmica"), &G::anti_aritmica},
    {QStringLiteral("antidepressiva"), &G::antidepressiva},
    {QStringLiteral("neuroleptica"), &G::neuroleptica},
    {QStringLiteral("anthracyclines"), &G::anthracyclines},
};

// The names of the flags that are true, in the order of declaration.
template <typename Answers>
QStringList trueFields(const Answers &answers, const QList<QPair<QString, bool Answers::*>> &fields)
{
    QStringList names;
    for (const auto &[name, field] : fields) {
        if (answers.*field)
            names << name;
    }
    return names;
}

// Takes its list by value, so the caller's own stays as it was. It serves the comparisons of
// checked captions, where the order of the controls is of no interest.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The sub-option groups of the comorbidity page, each with its box, typed from the page.
const QList<QStringList> subOptionGroups{
    {QStringLiteral("non insulino dépendant"), QStringLiteral("insulino dépendant")},
    {QStringLiteral("créatinine connue <= 2"), QStringLiteral("créatinine connue > 2"),
     QStringLiteral("créatinine non connue")},
    {QStringLiteral("BPCO modéré, asthme, syndrome pulmonaire restrictif"),
     QStringLiteral("sévère (ASA 3)")},
};

// The other captions of the group that holds `caption`: "créatinine connue > 2" gives "créatinine
// connue <= 2" and "créatinine non connue". A caption in no group gives an empty list, by which
// comorbidityChoice() tells a box from a sub-option.
QStringList siblingsOf(const QString &caption)
{
    for (const QStringList &group : subOptionGroups) {
        if (group.contains(caption)) {
            // A copy, as the groups are constant and shared by the tests.
            QStringList others = group;
            others.removeAll(caption);
            return others;
        }
    }
    return {};
}

// The checked buttons of `window` among `captions`.
QStringList checkedAmong(const QWidget &window, const QStringList &captions)
{
    QStringList checked;
    // Filtering leaves out the boxes above the sub-options and the choices of the other groups,
    // which rightly stay checked while one group is examined.
    for (const QString &caption : checkedCaptions(window)) {
        if (captions.contains(caption))
            checked << caption;
    }
    return checked;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so no row sees the answers of the one
// before. The fixture supplies the registry and the recording platform that the tests read.
class TstAnswers final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // Qt Test pairs a function with its rows by the "_data" suffix, so the two must be renamed
    // together.
    void codedChoice_data();
    void codedChoice();
    void comorbidityChoice_data();
    void comorbidityChoice();
    void medicationChoice_data();
    void medicationChoice();
    void groupsStillExclusiveAfterDebut();

private:
    // A page of option groups that record a code, by its name, with the field of the code.
    struct CodedPage {
        PageFrame &frame;
        // A reference into the page, not a copy: the tests read it again after each click to see
        // what was recorded.
        Code &code;
    };
    CodedPage codedPage(const QString &name);
    // Kept out of the slots, since Qt Test would take a private slot without arguments for a test;
    // this one is a step of groupsStillExclusiveAfterDebut().
    void checkCodedPage(const QString &name);
};

void TstAnswers::init()
{
    startPages();
    setDoubleClickInterval(); // "DEBUT" pressed at once, as a user would after reading
}

void TstAnswers::cleanup()
{
    // Reached after a failed row too, as Qt Test runs cleanup() whatever the outcome.
    endPages();
}

TstAnswers::CodedPage TstAnswers::codedPage(const QString &name)
{
    Registry &pages = *m_registry;
    if (name == u"FrmLeeftijd")
        return {pages.leeftijd(), pages.leeftijd().leeftijd};
    if (name == u"FrmHeelkunde")
        return {pages.heelkunde(), pages.heelkunde().heelkunde};
    if (name == u"FrmAsa")
        return {pages.asa(), pages.asa().asa};
    if (name == u"FrmObees")
        return {pages.obees(), pages.obees().obees};
    if (name == u"FrmAnemie")
        return {pages.anemie(), pages.anemie().anemie};
    // The fallback for any name not matched above, not just "FrmAnesthesie". A page added to
    // codedChoices needs its own branch, or its captions would be sought on the anaesthesia page.
    return {pages.anesthesie(), pages.anesthesie().anesthesie};
}

void TstAnswers::codedChoice_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("code");
    // clang-format off
    for (const CodedChoice &choice : codedChoices) {
        // The page name is part of the row's name because "non" and "oui" stand on two pages; the
        // caption alone would give duplicate names.
        QTest::addRow("%s %s", choice.page, choice.caption) << QString::fromLatin1(choice.page) << QString::fromUtf8(choice.caption) << choice.code;
    }
    // clang-format on
}

// The caption records its code, on a page fresh and after every other option of the page;
// it is then the only option chosen, and choosing does not move on.
void TstAnswers::codedChoice()
{
    QFETCH(QString, pageName);
    QFETCH(QString, caption);
    QFETCH(int, code);

    const auto [frame, recorded] = codedPage(pageName);
    frame.showPage();
    expectActive(frame);
    // Shows that the code compared below comes from the click and was not there before.
    QCOMPARE(int(recorded), 0);
    CLICK_CAPTION(frame, caption);
    QCOMPARE(int(recorded), code);
    QCOMPARE(checkedCaptions(frame), QStringList{caption});

    for (const QString &other : captionsOf(pageName)) {
        if (other != caption)
            CLICK_CAPTION(frame, other);
    }
    // Another option holds the group now, so this click has to move both the check mark and the
    // code. For "majeure" the code goes 0, 4, then 1, 2, 3, 5 through the others, and back to 4.
    CLICK_CAPTION(frame, caption);
    QCOMPARE(int(recorded), code);
    QCOMPARE(checkedCaptions(frame), QStringList{caption});
    QVERIFY(frame.isVisible());
    QVERIFY(m_platform.messages.isEmpty());
}

void TstAnswers::comorbidityChoice_data()
{
    QTest::addColumn<QString>("caption");
    // In the order of comorbidityFields, whereas the order of `ticked` is free because both sides
    // are sorted.
    QTest::addColumn<QStringList>("fields"); // true after the click on a fresh page
    QTest::addColumn<QStringList>("ticked"); // the captions then checked

    const auto row = [](const char *caption, const QStringList &fields, const QStringList &ticked) {
        QTest::newRow(caption) << QString::fromUtf8(caption) << fields << ticked;
    };
    // clang-format off
    row("hypertension sévère", {"hypertensie"}, {"hypertension sévère"});
    row("cardiopathie ischémique", {"hartlijden"}, {"cardiopathie ischémique"});
    row("revascularisation", {"revascularisatie"}, {"revascularisation"});
    row("décompensation cardiaque", {"hartfalen"}, {"décompensation cardiaque"});
    row("antécédent AIT/AVC", {"tia_cva"}, {"antécédent AIT/AVC"});
    row("diabète", {"diabetes"}, {"diabète"});
    row("insuffisance rénale", {"nierlijden"}, {"insuffisance rénale"});
    row("insuffisance pulmonaire", {"longlijden"}, {"insuffisance pulmonaire"});
    row("antécédent d'anémie ou perte de sang récente", {"anemie"}, {"antécédent d'anémie ou perte de sang récente"});
    row("maladie hépatique ou éthylisme", {"leverziekte"}, {"maladie hépatique ou éthylisme"});

    // From here on the rows are sub-options. Clicking one on a fresh page ticks the box it belongs
    // to as well, so the box's field and caption are expected with it.
    row("non insulino dépendant", {"diabetes"}, {"diabète", "non insulino dépendant"});
    row("insulino dépendant", {"diabetes", "insulinedependent"}, {"diabète", "insulino dépendant"});
    row("créatinine connue <= 2", {"nierlijden"}, {"insuffisance rénale", "créatinine connue <= 2"});
    row("créatinine connue > 2", {"nierlijden", "creat_2"}, {"insuffisance rénale", "créatinine connue > 2"});
    // Records the same fields as "créatinine connue <= 2"; only the checked captions tell the two
    // answers apart.
    row("créatinine non connue", {"nierlijden"}, {"insuffisance rénale", "créatinine non connue"});
    row("BPCO modéré, asthme, syndrome pulmonaire restrictif", {"longlijden", "matig"}, {"insuffisance pulmonaire", "BPCO modéré, asthme, syndrome pulmonaire restrictif"});
    row("sévère (ASA 3)", {"longlijden", "ernstig"}, {"insuffisance pulmonaire", "sévère (ASA 3)"});
    // clang-format on
}

// On a fresh page, and again after each other sub-option of its group was chosen first; a
// box clicked a second time is unticked and records nothing.
void TstAnswers::comorbidityChoice()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, ticked);

    FrmComorbiditeit &frame = m_registry->comorbiditeit();
    frame.showPage();
    expectActive(frame);
    CLICK_CAPTION(frame, caption);
    // The template argument is spelled out because deduction would find two types, the page's from
    // `frame` and the answers' from the list.
    QCOMPARE(trueFields<C>(frame, comorbidityFields), fields);
    QCOMPARE(sorted(checkedCaptions(frame)), sorted(ticked));

    const QStringList siblings = siblingsOf(caption);
    if (siblings.isEmpty()) {
        CLICK_CAPTION(frame, caption);
        QCOMPARE(trueFields<C>(frame, comorbidityFields), QStringList());
        QCOMPARE(checkedCaptions(frame), QStringList());
        return;
    }
    for (const QString &sibling : siblings) {
        CLICK_CAPTION(frame, sibling);
        // `siblings` plus `caption` is the whole group again, so this shows that the sibling's
        // click unchecked `caption`.
        QCOMPARE(checkedAmong(frame, siblings + QStringList{caption}), QStringList{sibling});
        CLICK_CAPTION(frame, caption);
        // Also catches a flag the sibling left behind: after "sévère (ASA 3)" and then the "BPCO
        // modéré" option, a remaining "ernstig" would show up as an extra name.
        QCOMPARE(trueFields<C>(frame, comorbidityFields), fields);
        QCOMPARE(sorted(checkedCaptions(frame)), sorted(ticked));
    }
}

void TstAnswers::medicationChoice_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("field"); // empty: recorded nowhere
    const auto row = [](const char *caption, const char *field) {
        QTest::newRow(caption) << QString::fromUtf8(caption) << QString::fromLatin1(field);
    };
    // clang-format off
    row("diurétiques", "diuretica");
    row("laxatifs", "laxativa");
    row("anticoagulants", "anticoagulantia");
    row("digitale", "digitalis");
    row("corticoïdes", "corticoiden");
    row("anti-arythmiques", "anti_aritmica");
    row("antidépresseurs tricycliques", "antidepressiva");
    row("neuroleptiques", "neuroleptica");
    row("antécédents de chimiothérapie (adriamycine, bléomycine)", "anthracyclines");
    row("beta-bloquants", "");
    // clang-format on
}

void TstAnswers::medicationChoice()
{
    QFETCH(QString, caption);
    QFETCH(QString, field);

    FrmGeneesmiddelen &frame = m_registry->geneesmiddelen();
    frame.showPage();
    expectActive(frame);
    CLICK_CAPTION(frame, caption);
    QCOMPARE(trueFields<G>(frame, medicationFields),
             field.isEmpty() ? QStringList() : QStringList{field});
    // For a row that expects no field, this is what shows that the click reached its box.
    QCOMPARE(checkedCaptions(frame), QStringList{caption});
    CLICK_CAPTION(frame, caption);
    QCOMPARE(trueFields<G>(frame, medicationFields), QStringList());
    QCOMPARE(checkedCaptions(frame), QStringList());
}

// Clicks through the options of one page without showing it again, so each click must displace the
// one before: on "FrmAsa" the code runs 1, 2, 3, 4. A failing comparison returns from this
// function only, so the caller has to ask whether the test has failed.
void TstAnswers::checkCodedPage(const QString &name)
{
    const auto [frame, recorded] = codedPage(name);
    frame.showPage();
    expectActive(frame);
    for (const CodedChoice &choice : codedChoices) {
        if (QString::fromLatin1(choice.page) != name)
            continue;
        const QString caption = QString::fromUtf8(choice.caption);
        CLICK_CAPTION(frame, caption);
        QCOMPARE(int(recorded), choice.code);
        QCOMPARE(checkedCaptions(frame), QStringList{caption});
    }
}

// The reset lifts each group's exclusiveness to clear it: after "DEBUT" every group of every
// page must again let one choice stand at a time, the last one recorded.
void TstAnswers::groupsStillExclusiveAfterDebut()
{
    Registry &pages = *m_registry;
    // Waits for the page before choosing, since each page but the first is brought up by the Next
    // of the one before.
    const auto answer = [](PageFrame &frame, const QString &caption) {
        expectActive(frame);
        QVERIFY(clickCaption(frame, caption));
        next(frame);
    };
    pages.leeftijd().showPage();
    answer(pages.leeftijd(), QStringLiteral("> 70"));
    answer(pages.heelkunde(), QStringLiteral("majeure"));
    // The class decides the route: ASA 3 leads past the comorbidity page, whose sub-option groups
    // must hold a choice when the reset comes. ASA 1 would lead to the anaemia page instead.
    answer(pages.asa(), QStringLiteral("ASA 3"));
    answer(pages.obees(), QStringLiteral("oui"));
    FrmComorbiditeit &comorbiditeit = pages.comorbiditeit();
    expectActive(comorbiditeit);
    // Gives each group a checked option for the reset to clear.
    for (const QStringList &group : subOptionGroups)
        CLICK_CAPTION(comorbiditeit, group.last());
    next(comorbiditeit);
    expectActive(pages.geneesmiddelen());
    // Left without a tick: this page has boxes but no option group under test, and Next moves on
    // all the same.
    next(pages.geneesmiddelen());
    answer(pages.anesthesie(), QStringLiteral("générale"));
    FrmOnderzoeken &result = pages.onderzoeken();
    expectActive(result);
    QTest::mouseClick(result.CmdStart, Qt::LeftButton);
    // Page 1 being active again shows that "DEBUT" has done its work; the checks below start from
    // there.
    expectActive(pages.leeftijd());

    for (const char *name :
         {"FrmLeeftijd", "FrmHeelkunde", "FrmAsa", "FrmObees", "FrmAnemie", "FrmAnesthesie"}) {
        checkCodedPage(QString::fromLatin1(name));
        // Without this, the loop would go on to the next page after a failure and bury the first
        // message under later ones.
        if (QTest::currentTestFailed())
            return;
    }
    comorbiditeit.showPage();
    expectActive(comorbiditeit);
    for (const QStringList &group : subOptionGroups) {
        for (const QString &caption : group) {
            CLICK_CAPTION(comorbiditeit, caption);
            // Compared within the group only, as the boxes and the last choices of earlier groups
            // are still checked.
            QCOMPARE(checkedAmong(comorbiditeit, group), QStringList{caption});
        }
    }
    // What the last option of each group leaves: "créatinine non connue" keeps "nierlijden" but
    // must drop the "creat_2" set by the click before it, and "sévère (ASA 3)" must replace
    // "matig" with "ernstig". The parentheses around the list keep its commas from splitting the
    // macro's arguments.
    QCOMPARE(trueFields<C>(comorbiditeit, comorbidityFields),
             (QStringList{"diabetes", "insulinedependent", "nierlijden", "longlijden", "ernstig"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TstAnswers)
#include "tst_answers.moc"

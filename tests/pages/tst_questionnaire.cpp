// The question pages driven through their real widgets: choices, Next and Previous with
// their prompts and refusals, the window state carried from page to page, closing, the
// comorbidity coupling, the result page on the ASA 1 path and the reset by "DEBUT".
#include "kit/platform.h"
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
#include "print/desktopplatform.h"
#include "support/bycaption.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"
#include "support/registryfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// Each private slot is one test and a slot with the suffix _data supplies its rows. Tests reach
// the windows through pages(), operate them with the driver helpers and read what the program
// asked for from m_platform: messages collects the boxes shown, answers holds the replies to give,
// and endCount counts requests to end. An accessor such as pages().asa() builds its page if it
// does not exist yet, so the order in which a test touches pages matters wherever it counts
// windows.
class TstQuestionnaire final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and around each data row, so rows
    // share no answers, messages or windows.
    void init();
    void cleanup();

    void startsOnFirstPageAlone();
    void promptWhenUnanswered();
    void refusal_data();
    void refusal();
    void choicesRecordCodes_data();
    void choicesRecordCodes();
    void asa1PathAndBack();
    void asa23PathAndBack();
    void windowStateCarriedOver();
    void windowStateReappliedOnActivation();
    void firstShowingCentredMovedPageKeepsPlace();
    void controlsKeepPlacesWhenMaximised();
    void closingEndsProgram_data();
    void closingEndsProgram();
    void comorbidityCoupling_data();
    void comorbidityCoupling();
    void medicationBoxes();
    void resultRecomputedOnEveryActivation();
    void resetAfterAsa1Path();
    void resetAfterAsa23Path();
    void realMessageBox_data();
    void realMessageBox();
    void realEndHidesEveryWindow();
    void comingBackFromAnotherProgramIsNoActivation();
    void keyboardOnlyWalk_data();
    void keyboardOnlyWalk();
    void everyWayOfAnswering_data();
    void everyWayOfAnswering();
    void tabEntersGroupAtFirstButton_data();
    void tabEntersGroupAtFirstButton();

private:
    // The arguments are button ids counted from 0, not the codes the pages store: leeftijd 1 is
    // "16 - 50" and is stored as 2.
    void walkToObees(int leeftijd, int heelkunde, int asa, int obees);
};

namespace {
int checkedIndex(const QButtonGroup *group)
{
    // The id is -1 while no button of the group is checked, which is how the tests recognise an
    // unanswered question.
    return group->checkedId();
}

QList<PageFrame *> questionPages(Registry &pages)
{
    // The position in this list is the page number used in the data rows, 0 for the age page up to
    // 7 for the anaesthesia page, so a changed order silently redirects those rows. The result
    // page is left out because it asks nothing. Filling the list also builds pages that did not
    // exist yet.
    return {&pages.leeftijd(),       &pages.heelkunde(), &pages.asa(),
            &pages.obees(),          &pages.anemie(),    &pages.comorbiditeit(),
            &pages.geneesmiddelen(), &pages.anesthesie()};
}

bool anythingChosen(Registry &pages)
{
    // This looks at the widgets and not at the stored fields, so it also covers the box
    // ChkB_Blokkers, which has no field. The isCheckable test passes over push buttons such as
    // Next.
    for (PageFrame *page : questionPages(pages)) {
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (button->isCheckable() && button->isChecked())
                return true;
        }
    }
    return false;
}

bool anyFlagSet(const ComorbiditeitAnswers &c)
{
    // The fields are read apart from the ticks on screen, because a reset could clear one and
    // leave the other. The fourteen names are listed by hand here, in comorbidityCoupling and in
    // recorded(); a new flag has to be added in all three to be noticed.
    return c.hypertensie || c.hartlijden || c.revascularisatie || c.hartfalen || c.tia_cva
        || c.diabetes || c.insulinedependent || c.nierlijden || c.creat_2 || c.longlijden || c.matig
        || c.ernstig || c.anemie || c.leverziekte;
}

bool anyFlagSet(const GeneesmiddelenAnswers &g)
{
    // Nine flags for the medication page. The beta blocker box is missing here because ticking it
    // is recorded in no field; anythingChosen covers it.
    return g.diuretica || g.laxativa || g.anticoagulantia || g.digitalis || g.corticoiden
        || g.anti_aritmica || g.antidepressiva || g.neuroleptica || g.anthracyclines;
}
} // namespace

namespace {
// The window state and geometry that `page` has when it is shown, before any activation.
struct ShownAs final : QObject {
    // The filter has to be installed before the call that shows the page, otherwise the Show event
    // has already passed and state keeps its starting value.
    explicit ShownAs(QWidget &page) { page.installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends a widget its Show event just before the window appears when the program itself
        // shows it. State and geometry read here are therefore those the window is mapped with,
        // not those it reaches after a later correction.
        if (event->type() == QEvent::Show) {
            const auto *const page = static_cast<QWidget *>(watched);
            state = page->windowState();
            geometry = page->geometry();
        }
        // Returning false lets the event go on to the page, whose own handling of Show must still
        // run.
        return false;
    }
    // The starting value is one that no test expects, so a page that is never shown fails the
    // comparison instead of passing by accident.
    Qt::WindowStates state = Qt::WindowMinimized; // never shown
    QRect geometry;
};
} // namespace

void TstQuestionnaire::init()
{
    setDoubleClickInterval(0);
    // The tests count windows, messages and calls to end from zero, so each needs a new set of
    // pages and an empty record.
    startPages();
}

void TstQuestionnaire::cleanup()
{
    endPages();
}

void TstQuestionnaire::walkToObees(int leeftijd, int heelkunde, int asa, int obees)
{
    // Index 0 on the age page, index 0 on the surgery page and index 3 on the ASA page are refused
    // by their Next button, so a walk with one of these stops before the obesity page.
    pages().leeftijd().showPage();
    choose(pages().leeftijd().OptLeeftijd, leeftijd);
    next(pages().leeftijd());
    choose(pages().heelkunde().OptHeelkunde, heelkunde);
    next(pages().heelkunde());
    choose(pages().asa().OptAsa, asa);
    next(pages().asa());
    // The last answer is chosen but Next is left to the caller, because that click is where the
    // paths part: ASA 1 goes to the anaemia page, ASA 2 and 3 go to the comorbidity page.
    choose(pages().obees().OptObees, obees);
    expectActive(pages().obees());
}

void TstQuestionnaire::startsOnFirstPageAlone()
{
    FrmLeeftijd &first = pages().leeftijd();
    first.showPage();
    expectActive(first);
    // This count must come before any other accessor of pages() is called, since such a call would
    // build a second window and spoil it.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1); // nothing else built at start
    QCOMPARE(first.windowTitle(), QStringLiteral("Examens préopératifs"));
    QCOMPARE(first.size(), QSize(539, 402));
    QCOMPARE(first.windowState(), Qt::WindowNoState);
    QCOMPARE(first.Frame1->title(), QStringLiteral("Question 1"));
    QCOMPARE(first.Label1->text(), QStringLiteral("Age?"));
    QCOMPARE(checkedIndex(first.OptLeeftijd), -1);
    // The keyboard tests depend on this: answerByKeyboard starts from Next and counts its Tab
    // presses from there.
    QCOMPARE(QApplication::focusWidget(), first.CmdVolgende);
    // The first page has no Previous button and the pointer is null, so code that handles pages in
    // general must test CmdVorige before using it. It is also why Tab reaches the first group here
    // in one step instead of two.
    QVERIFY(!first.CmdVorige);
}

void TstQuestionnaire::promptWhenUnanswered()
{
    FrmLeeftijd &first = pages().leeftijd();
    first.showPage();
    // Next is pressed with nothing chosen, which must give one prompt and leave the page where it
    // is.
    next(first);
    QCOMPARE(m_platform.messages.size(), 1);
    const MessageRequest &prompt = m_platform.messages.first();
    QCOMPARE(prompt.caption, QStringLiteral(" "));
    QCOMPARE(prompt.text, QStringLiteral("Sélectionnez un âge"));
    QCOMPARE(prompt.buttons, MessageButtons::Ok);
    QVERIFY(first.isVisible());
    // Code 0 stands for "not answered"; the choices themselves are stored from 1 upwards.
    QCOMPARE(first.leeftijd, Code(0));
    // Still one window: the refused Next must not even build the surgery page.
    QCOMPARE(QApplication::topLevelWidgets().size(), 1);
}

void TstQuestionnaire::refusal_data()
{
    // Each refusing answer comes twice, once for each reply to the question whether to close the
    // program. The index is the button id, so ASA 4 is index 3.
    QTest::addColumn<int>("page"); // 0, 1, 2: the pages that refuse
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<MessageResult>("answer");
    // clang-format off
    QTest::newRow("under 16, Non") << 0 << 0 << QStringLiteral("âge < 16") << MessageResult::No;
    QTest::newRow("under 16, Oui") << 0 << 0 << QStringLiteral("âge < 16") << MessageResult::Yes;
    QTest::newRow("cardiothoracic, Non") << 1 << 0 << QStringLiteral("chirurgie cardiothoracique") << MessageResult::No;
    QTest::newRow("cardiothoracic, Oui") << 1 << 0 << QStringLiteral("chirurgie cardiothoracique") << MessageResult::Yes;
    QTest::newRow("ASA 4, Non") << 2 << 3 << QStringLiteral("ASA 4") << MessageResult::No;
    QTest::newRow("ASA 4, Oui") << 2 << 3 << QStringLiteral("ASA 4") << MessageResult::Yes;
    // clang-format on
}

void TstQuestionnaire::refusal()
{
    QFETCH(int, page);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(MessageResult, answer);

    pages().leeftijd().showPage();
    // The pages before the refusing one are answered with accepted choices. For page 2 both blocks
    // run, so age and surgery are filled in before the ASA page is reached.
    if (page >= 1) {
        choose(pages().leeftijd().OptLeeftijd, 1);
        next(pages().leeftijd());
    }
    if (page >= 2) {
        choose(pages().heelkunde().OptHeelkunde, 2);
        next(pages().heelkunde());
    }
    PageFrame &refusing = *questionPages(pages()).at(page);
    // findChild returns one group, which is enough because the pages used here have a single
    // group. The comorbidity page has three and could not be tested this way.
    QButtonGroup *const group = refusing.findChild<QButtonGroup *>();
    choose(group, index);
    // The reply has to be queued before Next is pressed, because the box is shown and answered
    // while that click is being handled.
    m_platform.answers = {answer};
    next(refusing);

    QCOMPARE(m_platform.messages.size(), 1);
    const MessageRequest &box = m_platform.messages.first();
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.buttons, MessageButtons::YesNo);
    // Only the end of the text is compared: the reason differs from page to page, while the
    // closing question is common to the three.
    QVERIFY(box.text.endsWith(QStringLiteral(".\r\nVoulez-vous fermer le programme?")));
    // The recording platform counts the request instead of ending anything, so the test goes on
    // after "Oui" and can check that there was exactly one request.
    QCOMPARE(m_platform.endCount, answer == MessageResult::Yes ? 1 : 0);
    if (answer == MessageResult::No) {
        QVERIFY(refusing.isVisible());
        QCOMPARE(group->checkedId(), index); // still chosen; another choice goes on
        // The replacement has to be an accepted answer. Index 0 is the refused one on the first
        // two pages, so 1 is taken there; on the ASA page index 3 is refused and 0, ASA 1, is
        // taken.
        choose(group, index == 0 ? 1 : 0);
        next(refusing);
        QVERIFY(!refusing.isVisible());
    }
}

void TstQuestionnaire::choicesRecordCodes_data()
{
    // Several clicks in a row test that the last one counts: {2, 4} on the age page must leave 5,
    // the code of index 4. Most groups here store index plus one, but the oui/non pages do not:
    // "non" is the upper button, index 0, and stores 2, while "oui" at index 1 stores 1.
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("code");
    // clang-format off
    QTest::newRow("age 51-60 then over 70") << 0 << QList<int>{2, 4} << 5;
    QTest::newRow("surgery urogenital") << 1 << QList<int>{4} << 5;
    QTest::newRow("ASA 4 is stored") << 2 << QList<int>{3} << 4;
    QTest::newRow("obesity non, the upper button") << 3 << QList<int>{0} << 2;
    QTest::newRow("obesity oui, the lower button") << 3 << QList<int>{1} << 1;
    QTest::newRow("anaemia oui then non") << 4 << QList<int>{1, 0} << 2;
    QTest::newRow("anaesthesia not known") << 7 << QList<int>{2} << 3;
    // clang-format on
}

void TstQuestionnaire::choicesRecordCodes()
{
    QFETCH(int, page);
    QFETCH(QList<int>, clicks);
    QFETCH(int, code);
    PageFrame &frame = *questionPages(pages()).at(page);
    // The page is opened directly, without walking through the ones before it, since recording a
    // choice must not depend on earlier answers.
    frame.show();
    QButtonGroup *const group = frame.findChild<QButtonGroup *>();
    for (int index : clicks)
        choose(group, index);
    // The last branch takes any page number not named before it, so a new row for page 5 or 6
    // would read the anaesthesia code. Such a row needs a branch of its own.
    const Code recorded = page == 0 ? pages().leeftijd().leeftijd
        : page == 1                 ? pages().heelkunde().heelkunde
        : page == 2                 ? pages().asa().asa
        : page == 3                 ? pages().obees().obees
        : page == 4                 ? pages().anemie().anemie
                                    : pages().anesthesie().anesthesie;
    QCOMPARE(int(recorded), code);
    QVERIFY(m_platform.messages.isEmpty());
    QVERIFY(frame.isVisible()); // choosing never moves on
}

void TstQuestionnaire::asa1PathAndBack()
{
    // Each of these answers but one leaves a trace in the result below. Compared with
    // resultRecomputedOnEveryActivation, which has the same surgery, ASA class and anaemia answer,
    // the higher age and the obesity add the ECG and the glycaemia to the Cofo.
    walkToObees(2, 3, 0, 1); // 51-60, major, ASA 1, obese
    next(pages().obees());
    FrmAnemie &anemie = pages().anemie();
    expectActive(anemie);
    QCOMPARE(anemie.Frame1->title(), QStringLiteral("Question 5"));
    QVERIFY(!pages().obees().isVisible());

    // Going back must lead to the obesity page, the real predecessor on this path, and find its
    // answer intact, so that Next works again without a new choice.
    previous(anemie);
    expectActive(pages().obees());
    QCOMPARE(checkedIndex(pages().obees().OptObees), 1); // answer still chosen
    next(pages().obees());
    expectActive(anemie);
    // The anaemia page is left unanswered on purpose to get its prompt before the real choice is
    // made.
    next(anemie);
    QCOMPARE(
        m_platform.messages.last().text,
        QStringLiteral(
            "Sélectionnez si le patient a un antécédent d'anémie ou une perte de sang récente"));
    choose(anemie.OptAnemie, 1);
    next(anemie);

    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    // Each recommendation starts with its own line break, so the text begins with an empty line.
    // The two spaces in "faire  un ECG" belong to the expected text; tidying them here breaks the
    // comparison.
    const QString expected =
        QStringLiteral("\r\n- faire  un ECG\r\n- faire une glycémie\r\n- faire un Cofo");
    QCOMPARE(result.onderzoeken, expected);
    QCOMPARE(result.LblOnderzoeken->text(), expected);
    QCOMPARE(result.Label1->text(), QStringLiteral("Management recommandé:"));
    QVERIFY(result.Frame1->title().isEmpty());
    QCOMPARE(QApplication::focusWidget(), result.CmdStart);
}

void TstQuestionnaire::asa23PathAndBack()
{
    walkToObees(1, 1, 1, 0); // 16-50, minor, ASA 2, not obese
    next(pages().obees());
    FrmComorbiditeit &comorbiditeit = pages().comorbiditeit();
    expectActive(comorbiditeit);
    // The same number as the anaemia page: both are the fifth question, each on its own path.
    QCOMPARE(comorbiditeit.Frame1->title(), QStringLiteral("Question 5"));
    previous(comorbiditeit);
    expectActive(pages().obees());
    next(pages().obees());
    // Having none of the listed conditions is a valid answer, so an empty page passes without a
    // prompt. The medication page behaves the same way, whereas the anaesthesia page insists on a
    // choice.
    next(comorbiditeit); // nothing ticked is accepted
    FrmGeneesmiddelen &geneesmiddelen = pages().geneesmiddelen();
    expectActive(geneesmiddelen);
    QCOMPARE(geneesmiddelen.Frame1->title(), QStringLiteral("Question 6"));
    next(geneesmiddelen);
    FrmAnesthesie &anesthesie = pages().anesthesie();
    expectActive(anesthesie);
    QCOMPARE(anesthesie.Frame1->title(), QStringLiteral("Question 7"));
    // Two steps back and two forward again check that Previous follows the path in reverse and
    // that the pages with boxes can be left empty a second time.
    previous(anesthesie);
    expectActive(geneesmiddelen);
    previous(geneesmiddelen);
    expectActive(comorbiditeit);
    next(comorbiditeit);
    next(geneesmiddelen);
    next(anesthesie);
    // This prompt is the sole message of the whole walk, as the count at the end confirms: the
    // pages with boxes, passed empty, asked nothing.
    QCOMPARE(m_platform.messages.last().text, QStringLiteral("Sélectionnez une anesthésie"));
    choose(anesthesie.OptAnesthesie, 0);
    next(anesthesie);
    expectActive(pages().onderzoeken());

    // Back to page 3 through "DEBUT" is the only way: the path not taken keeps nothing.
    QVERIFY(m_platform.messages.size() == 1);
    QVERIFY(!anesthesie.isVisible());
}

void TstQuestionnaire::windowStateCarriedOver()
{
    FrmLeeftijd &first = pages().leeftijd();
    first.showPage();
    expectActive(first);
    // Maximised by hand, then Next without an answer: stays maximised, flag set.
    first.setWindowState(Qt::WindowMaximized);
    // Next notes the window state in maximaal even though it refuses to move on, so the flag is
    // already set before any page change.
    next(first);
    QVERIFY(first.maximaal);
    QVERIFY(first.isMaximized());
    choose(first.OptLeeftijd, 1);
    next(first);
    FrmHeelkunde &second = pages().heelkunde();
    expectActive(second);
    // The window system may apply a new state some time after the call, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(second.isMaximized());

    // Restored by hand, then Previous: page 1 shows at normal size, at its normal place.
    // It is mapped so, not maximised and restored afterwards, which Wayland would show
    // full-screen sized with a dead maximise button.
    const QRect normal = first.normalGeometry();
    second.setWindowState(Qt::WindowNoState);
    // The watcher is set up before Previous, since the Show event it waits for is sent during that
    // click.
    ShownAs shown(first);
    previous(second);
    expectActive(first);
    // The button was pressed on the second page, yet the flag read is the one on the first: the
    // first page's maximaal serves the other pages as well.
    QVERIFY(!first.maximaal);
    // The state at the moment of showing and the state reached later are checked separately. A
    // page mapped maximised and then restored would pass the later check and fail this one.
    QCOMPARE(shown.state, Qt::WindowNoState);
    QCOMPARE(shown.geometry, normal);
    QCOMPARE(first.size(), QSize(539, 402));
    QTRY_COMPARE(first.windowState(), Qt::WindowNoState);
    // And the other way: a page hidden at normal size is mapped maximised.
    first.setWindowState(Qt::WindowMaximized);
    // The age chosen earlier is still there, so Next moves on at once and the second page is shown
    // again, this time from a maximised first page.
    ShownAs shownSecond(second);
    next(first);
    expectActive(second);
    QCOMPARE(shownSecond.state, Qt::WindowMaximized);
}

void TstQuestionnaire::windowStateReappliedOnActivation()
{
    walkToObees(1, 1, 1, 0);
    FrmObees &obees = pages().obees();
    // The flag is false after the walk, so the maximising that follows makes the window differ
    // from the flag. That difference is what shows whether an activation ran.
    QVERIFY(!pages().leeftijd().maximaal);
    obees.setWindowState(Qt::WindowMaximized); // by hand, after the last Next
    // Another window of the program becomes active, then the page again.
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    // Losing the activation alone must change nothing; the state is put right when the page
    // becomes active again.
    QVERIFY(obees.isMaximized());
    obees.activateWindow();
    expectActive(obees);
    // On activation the page takes its state from the flag and not from what was done by hand, so
    // it returns to normal size.
    QTRY_COMPARE(obees.windowState(), Qt::WindowNoState);
}

void TstQuestionnaire::firstShowingCentredMovedPageKeepsPlace()
{
    FrmLeeftijd &first = pages().leeftijd();
    first.showPage();
    expectActive(first);
    const QRect screen = first.screen()->availableGeometry();
    // One pixel of tolerance allows for whole-number centres: a page 402 pixels high has its
    // middle between two pixel rows, and the result is rounded.
    QVERIFY(qAbs(first.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(first.geometry().center().y() - screen.center().y()) <= 1);
    choose(first.OptLeeftijd, 1);
    next(first);
    FrmHeelkunde &second = pages().heelkunde();
    expectActive(second);
    second.move(screen.topLeft());
    // The position is read back instead of assumed, because a window manager may put the window
    // somewhere other than where it was asked to.
    const QPoint corner = second.pos();
    choose(second.OptHeelkunde, 1);
    next(second);
    FrmAsa &third = pages().asa();
    expectActive(third);
    // The page shown for the first time is centred although the one before it was moved: position
    // is kept by each page for itself, unlike the maximised state.
    QVERIFY(qAbs(third.geometry().center().x() - screen.center().x()) <= 1);
    previous(third);
    expectActive(second);
    QCOMPARE(second.pos(), corner);
}

void TstQuestionnaire::controlsKeepPlacesWhenMaximised()
{
    FrmComorbiditeit &page = pages().comorbiditeit();
    page.showPage();
    expectActive(page);
    // The places are noted before maximising. They are relative to the parent widget, so they stay
    // equal only if nothing in the page stretches or moves with the window.
    const QRect frame = page.Frame1->geometry();
    const QRect box = page.ChkLeverziekte->geometry();
    const QRect nextButton = page.CmdVolgende->geometry();
    page.setWindowState(Qt::WindowMaximized);
    // 539 is the normal page width, so anything wider shows that maximising has really taken
    // effect before the places are compared.
    QTRY_VERIFY(page.width() > 539);
    QCOMPARE(page.Frame1->geometry(), frame);
    QCOMPARE(page.ChkLeverziekte->geometry(), box);
    QCOMPARE(page.CmdVolgende->geometry(), nextButton);
    // The fixed numbers catch a layout that is wrong from the start, which comparing before and
    // after would not reveal.
    QCOMPARE(frame, QRect(8, 8, 521, 385));
    QCOMPARE(nextButton, QRect(432, 336, 81, 41));
}

void TstQuestionnaire::closingEndsProgram_data()
{
    QTest::addColumn<int>("page");
    // clang-format off
    for (int page = 0; page <= 8; ++page)
        QTest::addRow("page %d", page) << page;
    // clang-format on
}

void TstQuestionnaire::closingEndsProgram()
{
    QFETCH(int, page);
    PageFrame &window = page == 8 ? static_cast<PageFrame &>(pages().onderzoeken())
                                  : *questionPages(pages()).at(page);
    window.show();
    // close() returns true when the window accepted it, and the page must have asked the platform
    // to end exactly once, whichever page it was.
    QVERIFY(window.close());
    QCOMPARE(m_platform.endCount, 1);
}

// One step of a comorbidity scenario: a click on a box or a sub-option.
struct Step {
    enum Kind { Box, Option } kind;
    // This must equal the object name of the widget on the page, as it is looked up with
    // findChild.
    const char *name; // the box, or the group
    // Used for an Option step alone; the default lets a Box step be written with two values.
    int index = 0;
};

void TstQuestionnaire::comorbidityCoupling_data()
{
    // The flags are read by position. "insulin dependent ticks diabetes" expects 00000110000000:
    // the sixth flag is diabetes, ticked by its sub-option, and the seventh is insulinedependent.
    // Unticking diabetes must clear both flags and the choice in the group, and ticking it again
    // brings back the sixth alone.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QString>("boxes");   // ticked boxes, by name
    QTest::addColumn<QString>("options"); // chosen index of Insuline, Nierlijden, Longlijden
    QTest::addColumn<QString>("fields");  // the fourteen flags, in declaration order

    using S = Step;
    // Fields: hyp hart revasc falen tia diab insul nier creat long matig ernstig anemie lever
    // clang-format off
    QTest::newRow("nothing") << QList<S>{} << "" << "-,-,-" << "00000000000000";
    QTest::newRow("insulin dependent ticks diabetes") << QList<S>{{S::Option, "OptInsuline", 1}} << "ChkDiabetes" << "1,-,-" << "00000110000000";
    QTest::newRow("then not insulin dependent") << QList<S>{{S::Option, "OptInsuline", 1}, {S::Option, "OptInsuline", 0}} << "ChkDiabetes" << "0,-,-" << "00000100000000";
    QTest::newRow("unticking diabetes clears its group") << QList<S>{{S::Option, "OptInsuline", 1}, {S::Box, "ChkDiabetes"}} << "" << "-,-,-" << "00000000000000";
    QTest::newRow("ticking diabetes again chooses nothing") << QList<S>{{S::Option, "OptInsuline", 1}, {S::Box, "ChkDiabetes"}, {S::Box, "ChkDiabetes"}} << "ChkDiabetes" << "-,-,-" << "00000100000000";
    // Index 2 tells only that the value is unknown, so kidney disease is set and creat_2 stays
    // off. Choosing index 1 sets both, and changing from 1 to 2 has to take creat_2 away again.
    QTest::newRow("creatinine not known") << QList<S>{{S::Option, "OptNierlijden", 2}} << "ChkNierlijden" << "-,2,-" << "00000001000000";
    QTest::newRow("creatinine above 2") << QList<S>{{S::Option, "OptNierlijden", 1}} << "ChkNierlijden" << "-,1,-" << "00000001100000";
    QTest::newRow("above 2 then not known") << QList<S>{{S::Option, "OptNierlijden", 1}, {S::Option, "OptNierlijden", 2}} << "ChkNierlijden" << "-,2,-" << "00000001000000";
    // matig and ernstig exclude each other: changing the sub-option clears one flag and sets the
    // other, while longlijden stays set.
    QTest::newRow("moderate then severe lung disease") << QList<S>{{S::Option, "OptLonglijden", 0}, {S::Option, "OptLonglijden", 1}} << "ChkLonglijden" << "-,-,1" << "00000000010100";
    QTest::newRow("severe then moderate lung disease") << QList<S>{{S::Option, "OptLonglijden", 1}, {S::Option, "OptLonglijden", 0}} << "ChkLonglijden" << "-,-,0" << "00000000011000";
    QTest::newRow("lung disease ticked without sub-option") << QList<S>{{S::Box, "ChkLonglijden"}} << "ChkLonglijden" << "-,-,-" << "00000000010000";
    QTest::newRow("same sub-option twice") << QList<S>{{S::Option, "OptNierlijden", 1}, {S::Option, "OptNierlijden", 1}} << "ChkNierlijden" << "-,1,-" << "00000001100000";
    QTest::newRow("unticking one coupled box leaves the others") << QList<S>{{S::Option, "OptInsuline", 1}, {S::Option, "OptNierlijden", 1}, {S::Option, "OptLonglijden", 1}, {S::Box, "ChkNierlijden"}} << "ChkDiabetes,ChkLonglijden" << "1,-,1" << "00000110010100";
    QTest::newRow("revascularisation alone") << QList<S>{{S::Box, "ChkRevascularisatie"}} << "ChkRevascularisatie" << "-,-,-" << "00100000000000";
    // ChkHartlijden comes twice, so it ends unticked, and the second flag is 0. The expected names
    // are in alphabetical order because the test sorts what it finds.
    QTest::newRow("plain boxes") << QList<S>{{S::Box, "ChkHypertensie"}, {S::Box, "ChkHartlijden"}, {S::Box, "ChkHartfalen"}, {S::Box, "ChkTia_cva"}, {S::Box, "ChkAnemie"}, {S::Box, "ChkLeverziekte"}, {S::Box, "ChkHartlijden"}} << "ChkAnemie,ChkHartfalen,ChkHypertensie,ChkLeverziekte,ChkTia_cva" << "-,-,-" << "10011000000011";
    // clang-format on
}

void TstQuestionnaire::comorbidityCoupling()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QString, boxes);
    QFETCH(QString, options);
    QFETCH(QString, fields);

    FrmComorbiditeit &page = pages().comorbiditeit();
    page.showPage();
    for (const Step &step : steps) {
        const QString name = QString::fromLatin1(step.name);
        // tick clicks the box and so reverses it; a second step on the same box unticks it. That
        // is how the rows express unticking.
        if (step.kind == Step::Box)
            tick(page.findChild<QCheckBox *>(name));
        else
            choose(page.findChild<QButtonGroup *>(name), step.index);
    }

    QStringList ticked;
    for (const QCheckBox *box : page.findChildren<QCheckBox *>()) {
        if (box->isChecked())
            ticked << box->objectName();
    }
    // findChildren gives the boxes in the order of the widget tree, so sorting keeps the rows
    // independent of how the page is built.
    ticked.sort();
    QCOMPARE(ticked.join(u','), boxes);

    QStringList chosen;
    // The order of the groups here must match the options column: "-,1,-" means kidney disease
    // with index 1 and no choice in the other two.
    for (const QButtonGroup *group : {page.OptInsuline, page.OptNierlijden, page.OptLonglijden})
        chosen << (group->checkedId() < 0 ? QStringLiteral("-")
                                          : QString::number(group->checkedId()));
    QCOMPARE(chosen.join(u','), options);

    const ComorbiditeitAnswers &c = page;
    QString actual;
    for (bool flag : {c.hypertensie, c.hartlijden, c.revascularisatie, c.hartfalen, c.tia_cva,
                      c.diabetes, c.insulinedependent, c.nierlijden, c.creat_2, c.longlijden,
                      c.matig, c.ernstig, c.anemie, c.leverziekte})
        actual += flag ? u'1' : u'0';
    QCOMPARE(actual, fields);

    // Leaving and coming back keeps ticks, choices and fields.
    next(page);
    expectActive(pages().geneesmiddelen());
    previous(pages().geneesmiddelen());
    expectActive(page);
    QCOMPARE(chosen.join(u','), options);
    QVERIFY(std::memcmp(&c, &static_cast<const ComorbiditeitAnswers &>(page), sizeof c) == 0);
}

void TstQuestionnaire::medicationBoxes()
{
    FrmGeneesmiddelen &page = pages().geneesmiddelen();
    page.showPage();
    tick(page.ChkDigitalis);
    tick(page.ChkAnthracyclines);
    tick(page.ChkB_Blokkers); // recorded nowhere
    // The second click takes the first one back, so digitalis must end as false while
    // anthracyclines, clicked once, stays true.
    tick(page.ChkDigitalis);
    QVERIFY(!page.digitalis);
    QVERIFY(page.anthracyclines);
    QVERIFY(page.ChkB_Blokkers->isChecked());
    // Comparing the whole struct with one that has a single flag set also catches a wrong field
    // being written, for instance by the beta blocker box.
    GeneesmiddelenAnswers onlyAnthracyclines;
    onlyAnthracyclines.anthracyclines = true;
    QVERIFY(std::memcmp(&onlyAnthracyclines, &static_cast<GeneesmiddelenAnswers &>(page),
                        sizeof onlyAnthracyclines)
            == 0);
}

void TstQuestionnaire::resultRecomputedOnEveryActivation()
{
    walkToObees(1, 3, 0, 0); // 16-50, major, ASA 1, not obese
    next(pages().obees());
    choose(pages().anemie().OptAnemie, 1);
    next(pages().anemie());
    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    QCOMPARE(result.onderzoeken, QStringLiteral("\r\n- faire un Cofo"));

    // Comorbidities left from another pass do not count on the ASA 1 path.
    pages().comorbiditeit().ChkHartfalen->setChecked(true);
    // A new activation works the text out again. Were it appended to the old one, the Cofo line
    // would appear twice.
    reactivate(result);
    QCOMPARE(result.onderzoeken, QStringLiteral("\r\n- faire un Cofo")); // not twice
    QCOMPARE(result.LblOnderzoeken->text(), result.onderzoeken);
}

void TstQuestionnaire::resetAfterAsa1Path()
{
    walkToObees(4, 4, 0, 1);
    next(pages().obees());
    choose(pages().anemie().OptAnemie, 0);
    next(pages().anemie());
    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    // A copy is kept so that the test can show there was a result to wipe; without it, an empty
    // text at the end would prove little.
    const QString previousResult = result.onderzoeken;
    result.setWindowState(Qt::WindowMaximized);
    // Six windows exist by now: the four common question pages, the anaemia page and the result
    // page.
    const int windowsBefore = QApplication::topLevelWidgets().size();
    QTest::mouseClick(result.CmdStart, Qt::LeftButton);

    FrmLeeftijd &first = pages().leeftijd();
    expectActive(first);
    QVERIFY(first.maximaal);
    // "DEBUT" carries the window state over as Next and Previous do, so the result page maximised
    // by hand leads to a maximised first page.
    QTRY_VERIFY(first.isMaximized());
    QVERIFY(!result.isVisible());
    // The reset built the pages of the other path, hidden.
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore + 3);
    for (PageFrame *page : {static_cast<PageFrame *>(&pages().comorbiditeit()),
                            static_cast<PageFrame *>(&pages().geneesmiddelen()),
                            static_cast<PageFrame *>(&pages().anesthesie())})
        QVERIFY(!page->isVisible());
    QVERIFY(!anythingChosen(pages()));
    // The stored codes start at 1 and 0 means unanswered, so a sum of 0 shows in one comparison
    // that the six questions are cleared.
    QCOMPARE(first.leeftijd + pages().heelkunde().heelkunde + pages().asa().asa
                 + pages().obees().obees + pages().anemie().anemie
                 + pages().anesthesie().anesthesie,
             0);
    QVERIFY(!previousResult.isEmpty());
    QVERIFY(result.onderzoeken.isEmpty()); // the next patient never sees it
    QVERIFY(result.LblOnderzoeken->text().isEmpty());
}

void TstQuestionnaire::resetAfterAsa23Path()
{
    walkToObees(4, 3, 2, 1);
    next(pages().obees());
    FrmComorbiditeit &comorbiditeit = pages().comorbiditeit();
    // The boxes are ticked before the sub-options are chosen. A sub-option ticks its own box, so
    // in the opposite order the click would untick that box and clear its group again.
    for (QCheckBox *box : comorbiditeit.findChildren<QCheckBox *>())
        tick(box);
    choose(comorbiditeit.OptInsuline, 1);
    choose(comorbiditeit.OptNierlijden, 1);
    choose(comorbiditeit.OptLonglijden, 0);
    next(comorbiditeit);
    FrmGeneesmiddelen &geneesmiddelen = pages().geneesmiddelen();
    for (QCheckBox *box : geneesmiddelen.findChildren<QCheckBox *>())
        tick(box);
    next(geneesmiddelen);
    choose(pages().anesthesie().OptAnesthesie, 1);
    next(pages().anesthesie());
    FrmOnderzoeken &result = pages().onderzoeken();
    expectActive(result);
    QTest::mouseClick(result.CmdStart, Qt::LeftButton);

    expectActive(pages().leeftijd());
    // This time no window was maximised, so the reset has to leave the flag false; the other reset
    // test covers the true case.
    QVERIFY(!pages().leeftijd().maximaal);
    QVERIFY(!anythingChosen(pages())); // "beta-bloquants" included, no box ticked again
    // Widgets and fields are checked separately: an unticked box with its flag still set would
    // carry this patient's condition into the next result.
    QVERIFY(!anyFlagSet(comorbiditeit));
    QVERIFY(!anyFlagSet(geneesmiddelen));
    QCOMPARE(pages().leeftijd().leeftijd + pages().heelkunde().heelkunde + pages().asa().asa
                 + pages().obees().obees + pages().anemie().anemie
                 + pages().anesthesie().anesthesie,
             0);
}

void TstQuestionnaire::realMessageBox_data()
{
    QTest::addColumn<int>("buttons");
    // The first text in each row is also the expected default button, so the order within the list
    // matters even though the set of buttons is compared sorted.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<MessageResult>("result"); // what the default button (Enter) returns
    // clang-format off
    QTest::newRow("prompt") << int(MessageButtons::Ok) << QStringList{QStringLiteral("OK")} << MessageResult::Ok;
    QTest::newRow("refusal") << int(MessageButtons::YesNo) << QStringList{QStringLiteral("Oui"), QStringLiteral("Non")} << MessageResult::Yes;
    // clang-format on
}

void TstQuestionnaire::realMessageBox()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QFETCH(MessageResult, result);

    const QString text =
        QStringLiteral("Ce programme n'est pas utilisable pour cette tranche d'âge."
                       "\r\nVoulez-vous fermer le programme?");
    QString caption, shown;
    QStringList buttonTexts;
    bool noIcon = false;
    QString defaultText;
    // The timer is set before showMessage because that call does not return until the box is
    // answered. It fires in the event loop of the box, reads what is on screen and closes it.
    // Capturing by reference works since the local variables outlive that loop.
    QTimer::singleShot(0, this, [&] {
        auto *const box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        caption = box->windowTitle();
        shown = box->text();
        noIcon = box->icon() == QMessageBox::NoIcon;
        for (const QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        defaultText = box->defaultButton()->text();
        // Return presses the default button, so the result shows both which button is the default
        // and how it is translated.
        QTest::keyClick(box, Qt::Key_Return);
    });
    DesktopPlatform platform;
    const MessageResult answer = platform.showMessage(
        {QStringLiteral("âge < 16"), text, static_cast<MessageButtons>(buttons)});
    QCOMPARE(caption, QStringLiteral("âge < 16"));
    QCOMPARE(shown, text);
    QVERIFY(noIcon);
    // Platforms arrange the buttons of a message box in different orders, so both lists are sorted
    // before they are compared.
    buttonTexts.sort();
    QStringList expected = texts;
    expected.sort();
    QCOMPARE(buttonTexts, expected);
    QCOMPARE(defaultText, texts.first()); // the first button is the default
    QCOMPARE(answer, result);
}

void TstQuestionnaire::realEndHidesEveryWindow()
{
    walkToObees(1, 1, 0, 0);
    DesktopPlatform platform;
    // The call is queued before exec() and runs once the loop has started, as a request to leave a
    // loop that is not running yet would have no effect.
    QTimer::singleShot(0, this, [&platform] { platform.endProgram(); });
    // The program leaves its event loop with success: a session reads anything else as a
    // failure of the program.
    QCOMPARE(QApplication::exec(), 0);
    // The windows still exist after the program has ended its loop; what is asked of them is that
    // none stays visible.
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

void TstQuestionnaire::comingBackFromAnotherProgramIsNoActivation()
{
    walkToObees(1, 1, 1, 0);
    FrmObees &obees = pages().obees();
    // As in windowStateReappliedOnActivation, state and flag now differ, so an activation would
    // show itself by restoring the normal size.
    obees.setWindowState(Qt::WindowMaximized); // by hand; maximaal is false
    // A window that is none of this program's widgets stands in for another program.
    QWindow foreign;
    foreign.show();
    foreign.requestActivate();
    // The foreign window is not a widget, so QApplication::activeWindow() cannot name it; the
    // focus window is compared instead.
    QTRY_COMPARE(QGuiApplication::focusWindow(), &foreign);
    obees.activateWindow();
    expectActive(obees);
    // Here the page stays maximised, while coming back from another widget of the program restores
    // it. The two tests together mark the line between the cases.
    QCOMPARE(obees.windowState(), Qt::WindowMaximized); // no activation ran
}

namespace {
// From the Next button: into the page's first group, down `steps` buttons, choose it
// with Space, back to Next and press Enter.
void answerByKeyboard(PageFrame &page, int tabs, int steps)
{
    // The previous page may still be handing over, so the keys wait until this window is active;
    // sent earlier, they could land on the wrong page.
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    QCOMPARE(QApplication::focusWidget(), page.CmdVolgende);
    // tabs is the distance from Next to the group: 1 on the first page, 2 on pages where Previous
    // lies in between.
    for (int i = 0; i < tabs; ++i)
        pressOnFocus(Qt::Key_Tab);
    // With nothing chosen yet, the arrow keys just move the focus and Space makes the choice, so
    // the group has to be unanswered on entry. steps equals the index of the button: 0 takes the
    // first one.
    for (int i = 0; i < steps; ++i)
        pressOnFocus(Qt::Key_Down);
    pressOnFocus(Qt::Key_Space);
    for (int i = 0; i < tabs; ++i)
        pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
    // Checked before Return is pressed, so a changed tab order fails here and not on some later
    // page.
    QCOMPARE(QApplication::focusWidget(), page.CmdVolgende);
    pressOnFocus(Qt::Key_Return);
}
} // namespace

void TstQuestionnaire::keyboardOnlyWalk_data()
{
    QTest::addColumn<int>("asaIndex");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("ASA 1") << 0 << QStringLiteral("\r\n- faire une fonction rénale, K+ et ECG\r\n- faire un Cofo");
    QTest::newRow("ASA 2") << 1 << QStringLiteral("\r\n- faire un ECG\r\n- faire une fonction rénale et K+\r\n- faire une glycémie\r\n- faire Rx thorax\r\n- beta-bloquants, si pas de CI ou adaptation des beta-bloquants\r\n- faire un Cofo");
    // clang-format on
}

void TstQuestionnaire::keyboardOnlyWalk()
{
    QFETCH(int, asaIndex);
    QFETCH(QString, result);

    pages().leeftijd().showPage();
    answerByKeyboard(pages().leeftijd(), 1, 4);  // "> 70"
    answerByKeyboard(pages().heelkunde(), 2, 3); // "majeure"
    // The row's index is used as the number of Down presses: 0 stays on ASA 1, 1 moves to ASA 2.
    answerByKeyboard(pages().asa(), 2, asaIndex);
    answerByKeyboard(pages().obees(), 2, 0); // "non"
    if (asaIndex == 0) {
        answerByKeyboard(pages().anemie(), 2, 0);
    } else {
        FrmComorbiditeit &comorbiditeit = pages().comorbiditeit();
        QTRY_COMPARE(QApplication::activeWindow(), &comorbiditeit);
        // The first Tab goes to Previous, the second to the first box. Two Shift+Tab presses lead
        // back to Next in the same way.
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab); // "hypertension sévère"
        pressOnFocus(Qt::Key_Space);
        QVERIFY(comorbiditeit.hypertensie);
        pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
        pressOnFocus(Qt::Key_Return);
        FrmGeneesmiddelen &geneesmiddelen = pages().geneesmiddelen();
        QTRY_COMPARE(QApplication::activeWindow(), &geneesmiddelen);
        // Boxes are separate stops for Tab, unlike the buttons of a group. One press goes to
        // Previous and five more to the fifth box, so adding or moving a box changes the count.
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab);
        pressOnFocus(Qt::Key_Tab); // "corticoïdes"
        pressOnFocus(Qt::Key_Space);
        QVERIFY(geneesmiddelen.corticoiden);
        QTest::keyClick(geneesmiddelen.CmdVolgende, Qt::Key_Space); // Space presses a button too
        answerByKeyboard(pages().anesthesie(), 2, 0);
    }
    FrmOnderzoeken &page = pages().onderzoeken();
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    QCOMPARE(page.LblOnderzoeken->text(), result);
    QCOMPARE(QApplication::focusWidget(), page.CmdStart);
    // Return on "DEBUT" closes the circle: the reset and the return to the first page also work
    // without a mouse.
    pressOnFocus(Qt::Key_Return);
    QTRY_COMPARE(QApplication::activeWindow(), &pages().leeftijd());
    QVERIFY(!anythingChosen(pages()));
}

namespace {
// The two accessible ways are kept apart because they act differently on a button: the toggle
// changes its state without a click, whereas the press clicks it after a short animation.
enum class Way { Mouse, Keyboard, AccessibleToggle, AccessiblePress };

// One answer as the user gives it: the caption of the option to choose, or of the box to
// tick or untick, on the page of the walk where it stands.
struct Answer {
    Page page;
    // Held as UTF-8 and converted with fromUtf8 before the search, since many captions have
    // accents.
    const char *caption;
};

// Chooses an option, or ticks or unticks a box, the way a user of `way` does.
void operate(Way way, QAbstractButton *button)
{
    const bool isOption = qobject_cast<QRadioButton *>(button) != nullptr;
    // Worked out before the button is touched. An option ends checked whatever its state was,
    // while a box ends as the opposite of what it was.
    const bool wanted = isOption || !button->isChecked();
    switch (way) {
    case Way::Mouse:
        clickButton(button);
        break;
    case Way::Keyboard: {
        // In a group that has a choice the arrow keys move it, one button at a time;
        // otherwise Space on the focused control.
        QButtonGroup *const group = button->group();
        QAbstractButton *const chosen = group ? group->checkedButton() : nullptr;
        if (chosen && chosen != button) {
            // The sign gives the direction. From "16 - 50", id 1, to "> 70", id 4, makes 3 presses
            // of Down; from "61 - 70" to "51 - 60" makes -1, one press of Up.
            const int steps = group->id(button) - group->id(chosen);
            chosen->setFocus(Qt::TabFocusReason);
            // Each arrow moves the focus together with the choice, so the widget that receives the
            // next key is looked up again every time.
            for (int i = 0; i < qAbs(steps); ++i)
                QTest::keyClick(button->window()->focusWidget(),
                                steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        }
        break;
    }
    case Way::AccessibleToggle:
    case Way::AccessiblePress: {
        QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(button);
        QVERIFY(iface && iface->actionInterface());
        iface->actionInterface()->doAction(way == Way::AccessibleToggle
                                               ? QAccessibleActionInterface::toggleAction()
                                               : QAccessibleActionInterface::pressAction());
        break;
    }
    }
    QTRY_COMPARE(button->isChecked(), wanted); // a press comes after a short animation
}

// Every answer field of the question pages, in one line to compare.
QString recorded(Registry &pages)
{
    const ComorbiditeitAnswers &c = pages.comorbiditeit();
    const GeneesmiddelenAnswers &g = pages.geneesmiddelen();
    QString flags;
    // The order is that of the fields column in comorbidityCoupling: fourteen flags, a space, then
    // the nine of the medication page. The expected strings in the rows are read by position.
    for (bool flag : {c.hypertensie, c.hartlijden, c.revascularisatie, c.hartfalen, c.tia_cva,
                      c.diabetes, c.insulinedependent, c.nierlijden, c.creat_2, c.longlijden,
                      c.matig, c.ernstig, c.anemie, c.leverziekte})
        flags += flag ? u'1' : u'0';
    flags += u' ';
    for (bool flag : {g.diuretica, g.laxativa, g.anticoagulantia, g.digitalis, g.corticoiden,
                      g.anti_aritmica, g.antidepressiva, g.neuroleptica, g.anthracyclines})
        flags += flag ? u'1' : u'0';
    return QStringLiteral("%1 %2 %3 %4 %5 %6 ")
               .arg(pages.leeftijd().leeftijd)
               .arg(pages.heelkunde().heelkunde)
               .arg(pages.asa().asa)
               .arg(pages.obees().obees)
               .arg(pages.anemie().anemie)
               .arg(pages.anesthesie().anesthesie)
        + flags;
}
} // namespace

// Way and the list of answers need these declarations to be stored in test data columns. They must
// stand at global scope and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(QList<Answer>)

// Each answer is given and then changed, through the accessibility actions (a screen
// reader's toggle checks an option without any click), the keyboard and the mouse: every
// way records the same codes and ends on the same result.
void TstQuestionnaire::everyWayOfAnswering_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QString>("codes"); // leeftijd heelkunde asa obees anemie anesthesie flags
    QTest::addColumn<QString>("result");

    using P = Page;
    // Each question is answered twice, and the second answer alone may remain. The codes read 5
    // for "> 70", 4 for "majeure", 1 for ASA 1, 2 and 2 for the two times "non", and 0 for the
    // anaesthesia question, which this path does not ask.
    const QList<Answer> asa1 = {
        {P::Leeftijd, "16 - 50"},  {P::Leeftijd, "> 70"}, {P::Heelkunde, "mineure"},
        {P::Heelkunde, "majeure"}, {P::Asa, "ASA 2"},     {P::Asa, "ASA 1"},
        {P::Obees, "oui"},         {P::Obees, "non"},     {P::Anemie, "oui"},
        {P::Anemie, "non"},
    };
    const QList<Answer> asa23 = {
        {P::Leeftijd, "61 - 70"},
        {P::Leeftijd, "51 - 60"},
        {P::Heelkunde, "majeure"},
        {P::Heelkunde, "intermédiaire"},
        {P::Asa, "ASA 3"},
        {P::Asa, "ASA 2"},
        {P::Obees, "non"},
        {P::Obees, "oui"},
        {P::Comorbiditeit, "hypertension sévère"},
        {P::Comorbiditeit, "insulino dépendant"}, // ticks "diabète"
        {P::Comorbiditeit, "non insulino dépendant"},
        {P::Comorbiditeit, "créatinine connue > 2"},
        {P::Comorbiditeit, "insuffisance rénale"}, // unticked: its group and field go
        {P::Comorbiditeit, "BPCO modéré, asthme, syndrome pulmonaire restrictif"},
        {P::Comorbiditeit, "sévère (ASA 3)"},
        {P::Comorbiditeit, "maladie hépatique ou éthylisme"},
        {P::Comorbiditeit, "maladie hépatique ou éthylisme"},
        {P::Geneesmiddelen, "diurétiques"},
        {P::Geneesmiddelen, "digitale"},
        {P::Geneesmiddelen, "digitale"},
        {P::Anesthesie, "générale"},
        {P::Anesthesie, "locorégionale"},
    };
    const QString asa1Codes = QStringLiteral("5 4 1 2 2 0 00000000000000 000000000");
    const QString asa1Result =
        QStringLiteral("\r\n- faire une fonction rénale, K+ et ECG\r\n- faire un Cofo");
    // The flags left are hypertension, diabetes, lung disease and severe. Insulin dependence was
    // changed to "non", kidney disease was unticked together with its creatinine choice, and the
    // liver box was clicked twice. Of the medication, diuretics remain, since "digitale" was also
    // clicked twice.
    const QString asa23Codes = QStringLiteral("3 3 2 1 0 2 10000100010100 100000000");
    const QString asa23Result =
        QStringLiteral("\r\n- faire un ECG\r\n- faire une fonction rénale et K+"
                       "\r\n- faire une glycémie\r\n- faire Rx thorax"
                       "\r\n- faire une fonction pulmonaire");

    const QList<std::pair<const char *, Way>> ways = {{"mouse", Way::Mouse},
                                                      {"keyboard", Way::Keyboard},
                                                      {"accessible toggle", Way::AccessibleToggle},
                                                      {"accessible press", Way::AccessiblePress}};
    // clang-format off
    for (const auto &[name, way] : ways) {
        QTest::addRow("ASA 1, %s", name) << way << asa1 << asa1Codes << asa1Result;
        QTest::addRow("ASA 2, %s", name) << way << asa23 << asa23Codes << asa23Result;
    }
    // clang-format on
}

void TstQuestionnaire::everyWayOfAnswering()
{
    QFETCH(Way, way);
    QFETCH(QList<Answer>, answers);
    QFETCH(QString, codes);
    QFETCH(QString, result);

    PageFrame *page = &pages().leeftijd();
    pages().leeftijd().showPage();
    expectActive(*page);
    for (const Answer &answer : answers) {
        PageFrame &target = pages().page(answer.page);
        // Next is pressed once, when the following answer belongs to a different page. The answers
        // must therefore be listed in the order of the path, with none of its pages left out.
        if (&target != page) {
            next(*page);
            page = &target;
            expectActive(*page);
        }
        // The search is limited to the current page, because captions such as "oui" and "non"
        // occur on more than one.
        QAbstractButton *const button = buttonCaptioned(*page, QString::fromUtf8(answer.caption));
        QVERIFY2(button, answer.caption);
        operate(way, button);
    }
    QCOMPARE(recorded(pages()), codes);
    next(*page);
    FrmOnderzoeken &onderzoeken = pages().onderzoeken();
    expectActive(onderzoeken);
    QCOMPARE(onderzoeken.LblOnderzoeken->text(), result);
    // No prompt or refusal may have come up on the way: a choice that the page failed to record
    // would have stopped Next with a message.
    QVERIFY(m_platform.messages.isEmpty());
}

// After "DEBUT", or after unticking a box with sub-options, Tab enters an option group at
// its first button, as on a fresh page, not at the button chosen before.
void TstQuestionnaire::tabEntersGroupAtFirstButton_data()
{
    QTest::addColumn<bool>("asa23"); // which group: the age page's, or the insulin options
    QTest::addColumn<bool>("answeredAndCleared");
    // clang-format off
    QTest::newRow("fresh age page") << false << false;
    QTest::newRow("age page after DEBUT") << false << true;
    QTest::newRow("fresh insulin options") << true << false;
    QTest::newRow("insulin options after unticking diabetes") << true << true;
    // clang-format on
}

void TstQuestionnaire::tabEntersGroupAtFirstButton()
{
    QFETCH(bool, asa23);
    QFETCH(bool, answeredAndCleared);

    QButtonGroup *group = nullptr;
    QWidget *before = nullptr; // the control before the group in the tab order
    if (!asa23) {
        FrmLeeftijd &first = pages().leeftijd();
        group = first.OptLeeftijd;
        before = first.CmdVolgende;
        if (answeredAndCleared) {
            first.showPage();
            // The choice is made with the keys on purpose, leaving the fourth button as the
            // group's last focused one. After the reset, Tab must not return to it.
            answerByKeyboard(first, 1, 3); // "61 - 70", the group entered by Tab
            expectActive(pages().heelkunde());
            // The rest of the ASA 1 path is walked because "DEBUT" is on the result page.
            choose(pages().heelkunde().OptHeelkunde, 3);
            next(pages().heelkunde());
            choose(pages().asa().OptAsa, 0);
            next(pages().asa());
            choose(pages().obees().OptObees, 1);
            next(pages().obees());
            choose(pages().anemie().OptAnemie, 1);
            next(pages().anemie());
            expectActive(pages().onderzoeken());
            QTest::mouseClick(pages().onderzoeken().CmdStart, Qt::LeftButton);
        } else {
            first.showPage();
        }
        expectActive(first);
    } else {
        FrmComorbiditeit &page = pages().comorbiditeit();
        group = page.OptInsuline;
        // The liver disease box is the stop just before the insulin options, so a single Tab from
        // it enters the group.
        before = page.ChkLeverziekte;
        page.showPage();
        expectActive(page);
        if (answeredAndCleared) {
            // Choosing the option ticks the diabetes box by itself, so the click that follows
            // unticks it and clears the group, as the id -1 confirms.
            choose(group, 1);
            tick(page.ChkDiabetes);
            QCOMPARE(group->checkedId(), -1);
        }
    }
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    // Button 0 is expected in all four rows, so a cleared group has to behave exactly like one
    // that was never answered.
    QCOMPARE(QApplication::focusWidget(), group->button(0));
}

// Generates main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TstQuestionnaire)
#include "tst_questionnaire.moc"

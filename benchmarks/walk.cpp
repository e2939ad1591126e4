/*
 * Drives the question pages by synthetic mouse clicks, one page at a time: wait until the page is
 * the active window, click its answers, press CmdVolgende. Both walks share the first four pages
 * through walkToObees and part ways at the fifth. A page that does not come up in time ends the
 * walk with false. startAgain needs the result page to be up.
 */
#include "benchmarks/walk.h"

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

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

namespace {

// Pages show and activate through the event loop; the walk goes on once the next page is
// the program's active window, as a user's next click would.
bool becomesActive(QWidget &page)
{
    const QDeadlineTimer deadline(5000);
    while (QApplication::activeWindow() != &page) {
        if (deadline.hasExpired())
            return false;
        // Activation arrives as an event, so a loop that only looked at activeWindow() would not
        // see it change. The 10 ms cap brings the loop back to the deadline.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void click(QAbstractButton *button)
{
    // A check box or radio button takes a click only on its indicator and label, so the press
    // lands near the left edge; the centre of a wide button can lie beyond the label.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void choose(QButtonGroup *group, int index)
{
    click(group->button(index));
}

void next(PageFrame &page)
{
    QTest::mouseClick(page.CmdVolgende, Qt::LeftButton);
}

// Age 61-70, major surgery, the given ASA class, obese: a patient for whom both rule sets
// have several items to give.
bool walkToObees(Registry &pages, int asaIndex)
{
    FrmLeeftijd &leeftijd = pages.leeftijd();
    leeftijd.toon();
    if (!becomesActive(leeftijd))
        return false;
    choose(leeftijd.OptLeeftijd, 3);
    next(leeftijd);
    if (!becomesActive(pages.heelkunde()))
        return false;
    choose(pages.heelkunde().OptHeelkunde, 3);
    next(pages.heelkunde());
    if (!becomesActive(pages.asa()))
        return false;
    choose(pages.asa().OptAsa, asaIndex);
    next(pages.asa());
    if (!becomesActive(pages.obees()))
        return false;
    choose(pages.obees().OptObees, 1);
    // Nothing waits after this press: the next page depends on the ASA class, and the caller knows
    // which one to expect.
    next(pages.obees());
    return true;
}

bool resultShown(Registry &pages)
{
    return becomesActive(pages.onderzoeken()) && !pages.onderzoeken().onderzoeken.isEmpty();
}

} // namespace

bool walkAsa1(Registry &pages)
{
    if (!walkToObees(pages, 0))
        return false;
    FrmAnemie &anemie = pages.anemie();
    if (!becomesActive(anemie))
        return false;
    choose(anemie.OptAnemie, 1);
    next(anemie);
    return resultShown(pages);
}

bool walkAsa23(Registry &pages)
{
    if (!walkToObees(pages, 2))
        return false;
    FrmComorbiditeit &comorbiditeit = pages.comorbiditeit();
    if (!becomesActive(comorbiditeit))
        return false;
    // A click toggles a check box, so these answers come out right only on a page that starts with
    // its boxes cleared.
    click(comorbiditeit.ChkHartlijden);
    click(comorbiditeit.ChkHartfalen);
    choose(comorbiditeit.OptInsuline, 1);
    choose(comorbiditeit.OptNierlijden, 1);
    choose(comorbiditeit.OptLonglijden, 1);
    next(comorbiditeit);
    FrmGeneesmiddelen &geneesmiddelen = pages.geneesmiddelen();
    if (!becomesActive(geneesmiddelen))
        return false;
    click(geneesmiddelen.ChkDiuretica);
    click(geneesmiddelen.ChkDigitalis);
    click(geneesmiddelen.ChkCorticoiden);
    next(geneesmiddelen);
    FrmAnesthesie &anesthesie = pages.anesthesie();
    if (!becomesActive(anesthesie))
        return false;
    choose(anesthesie.OptAnesthesie, 0);
    next(anesthesie);
    return resultShown(pages);
}

bool startAgain(Registry &pages)
{
    // "DEBUT" ignores a press within a double click of the result's showing; a person reads
    // the result first, the scripted user presses at once.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    QTest::mouseClick(pages.onderzoeken().CmdStart, Qt::LeftButton);
    // Code 0 means "not answered yet"; the age stands for the other answers, which are not looked
    // at here.
    return becomesActive(pages.leeftijd()) && pages.leeftijd().leeftijd == 0;
}

void createEveryPage(Registry &pages)
{
    pages.leeftijd();
    pages.heelkunde();
    pages.asa();
    pages.obees();
    pages.anemie();
    pages.comorbiditeit();
    pages.geneesmiddelen();
    pages.anesthesie();
    pages.onderzoeken();
}

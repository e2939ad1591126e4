#include "support/walk.h"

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
#include "support/clicks.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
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
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Watches for the first paint of a page other than `from`.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(const QWidget &from)
        : m_from(from)
    {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    PaintWatch(const PaintWatch &) = delete;
    PaintWatch &operator=(const PaintWatch &) = delete;

    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched != &m_from
            && qobject_cast<PageFrame *>(watched))
            painted = true;
        return false;
    }

private:
    const QWidget &m_from;
};

// Next on `page`; with the timing asked for, waits until the next page has painted (its
// frame goes to the screen in the same pass of the event loop).
void nextTimed(PageFrame &page, const WalkExtras &extras)
{
    if (!extras.pageChangeMs) {
        next(page);
        return;
    }
    const PaintWatch watch(page);
    QElapsedTimer clock;
    clock.start();
    next(page);
    const QDeadlineTimer deadline(5000);
    while (!watch.painted && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (watch.painted)
        extras.pageChangeMs->push_back(double(clock.nsecsElapsed()) / 1e6);
}

// The open window of the kind `Window` once it has become the active one, or null.
template <typename Window> Window *activeWindowOf()
{
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        if (auto *const window = qobject_cast<Window *>(QApplication::activeWindow()))
            return window;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return nullptr;
}

// Back to `page` from a side window, as a click on the page would: the popups close when
// it becomes active. Their deletion is deferred; it is done here, as the event loop would.
bool backTo(PageFrame &page)
{
    page.activateWindow();
    const bool active = becomesActive(page);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return active;
}

// The "?" button of `page`, then the popup's button to its detailed window, then back.
template <typename Info, typename Detailed> bool lookUp(PageFrame &page, QPushButton *cmdInfo)
{
    clickButton(cmdInfo);
    Info *const info = activeWindowOf<Info>();
    if (!info)
        return false;
    clickButton(info->CmdUitgebreid);
    return activeWindowOf<Detailed>() && backTo(page);
}

// The calculator of page 4 with a weight and a height, its result, then closed.
bool computeBmi(FrmObees &page)
{
    clickButton(page.CmdCalc);
    FrmCalc *const calculator = activeWindowOf<FrmCalc>();
    if (!calculator)
        return false;
    QTest::keyClicks(calculator->TxtGewicht, QStringLiteral("70"));
    QTest::keyClicks(calculator->TxtLengte, QStringLiteral("1.75"));
    clickButton(calculator->CmdBereken);
    const bool computed = !calculator->TxtBMI->text().isEmpty();
    calculator->close();
    return backTo(page) && computed;
}

// Age 61-70, major surgery, the given ASA class, obese: a patient for whom both rule sets
// have several items to give.
bool walkToObees(Registry &pages, int asaIndex, const WalkExtras &extras)
{
    // The pages ignore a press within a double click of their showing; a person reads each
    // page first, the scripted user presses at once.
    setDoubleClickInterval(0);
    FrmLeeftijd &leeftijd = pages.leeftijd();
    leeftijd.showPage();
    if (!becomesActive(leeftijd))
        return false;
    choose(leeftijd.OptLeeftijd, 3);
    nextTimed(leeftijd, extras);
    FrmHeelkunde &heelkunde = pages.heelkunde();
    if (!becomesActive(heelkunde))
        return false;
    if (extras.popups
        && !lookUp<FrmHeelkundeInfo, FrmHeelkundeUitgebreid>(heelkunde, heelkunde.CmdInfo))
        return false;
    choose(heelkunde.OptHeelkunde, 3);
    nextTimed(heelkunde, extras);
    FrmAsa &asa = pages.asa();
    if (!becomesActive(asa))
        return false;
    if (extras.popups && !lookUp<FrmAsaInfo, FrmAsaUitgebreid>(asa, asa.CmdInfo))
        return false;
    choose(asa.OptAsa, asaIndex);
    nextTimed(asa, extras);
    FrmObees &obees = pages.obees();
    if (!becomesActive(obees))
        return false;
    if (extras.popups && !computeBmi(obees))
        return false;
    choose(obees.OptObees, 1);
    return true;
}

bool resultShown(Registry &pages)
{
    return becomesActive(pages.onderzoeken()) && !pages.onderzoeken().onderzoeken.isEmpty();
}

} // namespace

bool walkAsa1(Registry &pages, const WalkExtras &extras)
{
    if (!walkToObees(pages, 0, extras))
        return false;
    nextTimed(pages.obees(), extras);
    FrmAnemie &anemie = pages.anemie();
    if (!becomesActive(anemie))
        return false;
    choose(anemie.OptAnemie, 1);
    nextTimed(anemie, extras);
    return resultShown(pages);
}

bool walkAsa23(Registry &pages, const WalkExtras &extras)
{
    if (!walkToObees(pages, 2, extras))
        return false;
    nextTimed(pages.obees(), extras);
    FrmComorbiditeit &comorbiditeit = pages.comorbiditeit();
    if (!becomesActive(comorbiditeit))
        return false;
    tick(comorbiditeit.ChkHartlijden);
    tick(comorbiditeit.ChkHartfalen);
    choose(comorbiditeit.OptInsuline, 1);
    choose(comorbiditeit.OptNierlijden, 1);
    choose(comorbiditeit.OptLonglijden, 1);
    nextTimed(comorbiditeit, extras);
    FrmGeneesmiddelen &geneesmiddelen = pages.geneesmiddelen();
    if (!becomesActive(geneesmiddelen))
        return false;
    tick(geneesmiddelen.ChkDiuretica);
    tick(geneesmiddelen.ChkDigitalis);
    tick(geneesmiddelen.ChkCorticoiden);
    nextTimed(geneesmiddelen, extras);
    FrmAnesthesie &anesthesie = pages.anesthesie();
    if (!becomesActive(anesthesie))
        return false;
    choose(anesthesie.OptAnesthesie, 0);
    nextTimed(anesthesie, extras);
    return resultShown(pages);
}

bool startAgain(Registry &pages)
{
    QPushButton *const start = pages.onderzoeken().CmdStart;
    QTest::mouseClick(start, Qt::LeftButton);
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

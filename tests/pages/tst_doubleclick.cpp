// A double click, or a key pressed twice, moves one page, never two: every page's arrows
// and "DEBUT" stand where the page before had its own, so the second half of the press
// lands on the page that the first brought up. That half is ignored; a press after the
// double-click interval acts as one always does.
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
#include "support/pagedriver.h"
#include "support/registryfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Page)

namespace {
// The desktops' usual double-click interval.
constexpr int interval = 400;

enum class Press { Next, Previous, Start };
enum class Input { Click, DoubleEnter, DoubleSpace, ClickAfterInterval };
} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Input)

class TstDoubleClick final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void secondHalfIgnored_data();
    void secondHalfIgnored();
    void assistiveTechnologyPressGoesThrough();
    void realDoubleClick_data();
    void realDoubleClick();

private:
    PageFrame &startOn(Page from, int asa);
    QString everyAnswer();
};

namespace {
QPushButton *buttonOf(PageFrame &page, Press press)
{
    switch (press) {
    case Press::Next:
        return page.CmdVolgende;
    case Press::Previous:
        return page.CmdVorige;
    case Press::Start:
        return static_cast<FrmOnderzoeken &>(page).CmdStart;
    }
    return nullptr;
}

// One press of a step: where the user starts, what he presses twice, the page that the
// first press brings up, and where a press of the same place after the interval leads.
struct Step {
    const char *name;
    Page from;
    Press press;
    int asa;
    Page shown;
    Page later; // where a press after the interval leads (page 1 after "DEBUT" asks for an age)
};

// Every page reached by a press, on both paths; each answer given, so that any press would
// move on, but after "DEBUT", where page 1 asks for an age.
constexpr Step steps[] = {
    {"Next of page 1", Page::Leeftijd, Press::Next, 2, Page::Heelkunde, Page::Asa},
    {"Next of page 2", Page::Heelkunde, Press::Next, 2, Page::Asa, Page::Obees},
    {"Next of page 3", Page::Asa, Press::Next, 2, Page::Obees, Page::Comorbiditeit},
    {"Next of page 4, ASA 1", Page::Obees, Press::Next, 1, Page::Anemie, Page::Onderzoeken},
    {"Next of page 4, ASA 2", Page::Obees, Press::Next, 2, Page::Comorbiditeit,
     Page::Geneesmiddelen},
    {"Next of the anaemia page", Page::Anemie, Press::Next, 1, Page::Onderzoeken, Page::Leeftijd},
    {"Next of the comorbidity page", Page::Comorbiditeit, Press::Next, 2, Page::Geneesmiddelen,
     Page::Anesthesie},
    {"Next of the medication page", Page::Geneesmiddelen, Press::Next, 2, Page::Anesthesie,
     Page::Onderzoeken},
    {"Next of the anaesthesia page", Page::Anesthesie, Press::Next, 2, Page::Onderzoeken,
     Page::Leeftijd},
    {"Previous of page 2", Page::Heelkunde, Press::Previous, 2, Page::Leeftijd, Page::Leeftijd},
    {"Previous of page 3", Page::Asa, Press::Previous, 2, Page::Heelkunde, Page::Leeftijd},
    {"Previous of page 4", Page::Obees, Press::Previous, 2, Page::Asa, Page::Heelkunde},
    {"Previous of the anaemia page", Page::Anemie, Press::Previous, 1, Page::Obees, Page::Asa},
    {"Previous of the comorbidity page", Page::Comorbiditeit, Press::Previous, 2, Page::Obees,
     Page::Asa},
    {"Previous of the medication page", Page::Geneesmiddelen, Press::Previous, 2,
     Page::Comorbiditeit, Page::Obees},
    {"Previous of the anaesthesia page", Page::Anesthesie, Press::Previous, 2, Page::Geneesmiddelen,
     Page::Comorbiditeit},
    {"DEBUT", Page::Onderzoeken, Press::Start, 2, Page::Leeftijd, Page::Leeftijd},
};

void addRow(const Step &step, const QString &input, Input kind, int delay)
{
    QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(step.name), input)))
        << step.from << step.press << step.asa << step.shown << step.later << kind << delay;
}

void addColumns()
{
    QTest::addColumn<Page>("from");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("asa");
    QTest::addColumn<Page>("shown");
    QTest::addColumn<Page>("later");
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("delay"); // ms from the first press to the second
}

QList<QWidget *> visiblePages(Registry &pages)
{
    QList<QWidget *> visible;
    for (Page page :
         {Page::Leeftijd, Page::Heelkunde, Page::Asa, Page::Obees, Page::Anemie,
          Page::Comorbiditeit, Page::Geneesmiddelen, Page::Anesthesie, Page::Onderzoeken}) {
        if (pages.page(page).isVisible())
            visible << &pages.page(page);
    }
    return visible;
}
} // namespace

void TstDoubleClick::init()
{
    startPages();
    setDoubleClickInterval(interval);
}

void TstDoubleClick::cleanup()
{
    endPages();
}

// A patient with every page answered ("61 - 70", "majeure", the ASA class, not obese, no
// anaemia or ischaemic heart disease, no medication, general anaesthesia), on `from` alone,
// shown longer ago than a double click.
PageFrame &TstDoubleClick::startOn(Page from, int asa)
{
    Registry &p = pages();
    p.leeftijd().OptLeeftijd->button(3)->setChecked(true);
    p.heelkunde().OptHeelkunde->button(3)->setChecked(true);
    p.asa().OptAsa->button(asa - 1)->setChecked(true);
    p.obees().OptObees->button(0)->setChecked(true);
    p.anemie().OptAnemie->button(0)->setChecked(true);
    p.comorbiditeit().ChkHartlijden->setChecked(true);
    p.anesthesie().OptAnesthesie->button(0)->setChecked(true);
    PageFrame &page = p.page(from);
    page.showPage();
    expectActive(page);
    QTest::qWait(interval + 50); // the user reads the page
    return page;
}

// Every answer of every page, as the pages name them.
QString TstDoubleClick::everyAnswer()
{
    QStringList answers;
    for (Page page : {Page::Leeftijd, Page::Heelkunde, Page::Asa, Page::Obees, Page::Anemie,
                      Page::Comorbiditeit, Page::Geneesmiddelen, Page::Anesthesie})
        answers << pages().page(page).answerWords();
    return answers.join(u'\n');
}

void TstDoubleClick::secondHalfIgnored_data()
{
    addColumns();
    for (const Step &step : steps) {
        for (int delay : {100, 250, 350})
            addRow(step, QStringLiteral("double click %1 ms").arg(delay), Input::Click, delay);
        addRow(step, QStringLiteral("double Enter"), Input::DoubleEnter, 150);
        addRow(step, QStringLiteral("double Space"), Input::DoubleSpace, 150);
        addRow(step, QStringLiteral("second click after the interval"), Input::ClickAfterInterval,
               interval + 100);
    }
}

void TstDoubleClick::secondHalfIgnored()
{
    QFETCH(Page, from);
    QFETCH(Press, press);
    QFETCH(int, asa);
    QFETCH(Page, shown);
    QFETCH(Page, later);
    QFETCH(Input, input);
    QFETCH(int, delay);

    PageFrame &first = startOn(from, asa);
    QPushButton *const pressed = buttonOf(first, press);
    PageFrame &next = pages().page(shown);
    const QPoint place = pressed->mapTo(&first, pressed->rect().center());
    QElapsedTimer sinceFirst;

    if (input == Input::DoubleEnter || input == Input::DoubleSpace) {
        const Qt::Key key = input == Input::DoubleEnter ? Qt::Key_Return : Qt::Key_Space;
        pressed->setFocus(Qt::TabFocusReason);
        sinceFirst.start();
        pressOnFocus(key);
        expectActive(next); // Enter clicks after the button's short press animation
        const QString answers = everyAnswer();
        QTest::qWait(std::max(0, delay - int(sinceFirst.elapsed())));
        QVERIFY(sinceFirst.elapsed() < interval);
        pressOnFocus(key);
        QTest::qWait(150); // long enough for a click that Enter would animate
        QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(everyAnswer(), answers);
        return;
    }

    sinceFirst.start();
    QTest::mouseClick(first.windowHandle(), Qt::LeftButton, {}, place);
    QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
    const QString answers = everyAnswer();
    QTest::qWait(std::max(0, delay - int(sinceFirst.elapsed())));
    if (input == Input::Click)
        QVERIFY2(sinceFirst.elapsed() < interval, "the machine was too slow for this row");
    QTest::mouseClick(next.windowHandle(), Qt::LeftButton, {}, place);

    if (input == Input::Click) {
        QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(everyAnswer(), answers);
        return;
    }
    // After the interval the press is the user's own: it moves, or asks for the answer
    // that "DEBUT" cleared.
    PageFrame &after = pages().page(later);
    QTRY_COMPARE(visiblePages(pages()), QList<QWidget *>{&after});
    if (press == Press::Start) {
        QCOMPARE(m_platform.messages.size(), 1);
        QCOMPARE(m_platform.messages.first().text, QStringLiteral("Sélectionnez un âge"));
    } else {
        QVERIFY(m_platform.messages.isEmpty());
    }
}

// A screen reader's press is one deliberate act, however soon after the page's showing.
void TstDoubleClick::assistiveTechnologyPressGoesThrough()
{
    PageFrame &leeftijd = startOn(Page::Leeftijd, 2);
    next(leeftijd);
    FrmHeelkunde &heelkunde = pages().heelkunde();
    expectActive(heelkunde);
    QAccessibleInterface *const button =
        QAccessible::queryAccessibleInterface(heelkunde.CmdVolgende);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    expectActive(pages().asa());
}

void TstDoubleClick::realDoubleClick_data()
{
    QTest::addColumn<Page>("from");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("asa");
    QTest::addColumn<Page>("shown");
    QTest::addColumn<bool>("keys");
    for (const Step &step : steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1, double click").arg(QLatin1String(step.name))))
            << step.from << step.press << step.asa << step.shown << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, double Enter").arg(QLatin1String(step.name))))
            << step.from << step.press << step.asa << step.shown << true;
    }
}

// The same on a real display, the pointer and the keyboard driven through the X server, so
// that the second click reaches whichever window is under the pointer then, as the window
// manager placed it.
void TstDoubleClick::realDoubleClick()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("real pointer and keys: the X11 runs");
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        QSKIP("no xdotool");
    QFETCH(Page, from);
    QFETCH(Press, press);
    QFETCH(int, asa);
    QFETCH(Page, shown);
    QFETCH(bool, keys);

    PageFrame &first = startOn(from, asa);
    QPushButton *const pressed = buttonOf(first, press);
    const QPoint place = pressed->mapToGlobal(pressed->rect().center());
    QStringList arguments;
    if (keys) {
        pressed->setFocus(Qt::TabFocusReason);
        arguments = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("250"),
                     QStringLiteral("Return"), QStringLiteral("Return")};
    } else {
        arguments = {
            QStringLiteral("mousemove"), QString::number(place.x()), QString::number(place.y()),
            QStringLiteral("click"),     QStringLiteral("--repeat"), QStringLiteral("2"),
            QStringLiteral("--delay"),   QStringLiteral("250"),      QStringLiteral("1")};
    }
    QProcess user;
    user.start(xdotool, arguments);
    QVERIFY(user.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(user.state(), QProcess::NotRunning, 10000);
    QCOMPARE(user.exitCode(), 0);
    QTest::qWait(interval); // whatever the second press would set off, it has done by now
    PageFrame &next = pages().page(shown);
    QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
    QVERIFY(m_platform.messages.isEmpty());
}

QTEST_MAIN(TstDoubleClick)
#include "tst_doubleclick.moc"

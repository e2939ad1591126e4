// A double click, or a key pressed twice, moves one page, never two: every page's arrows
// and "DEBUT" stand where the page before had its own, so the second half of the press
// lands on the page that the first brought up. That half is ignored; a press after the
// double-click interval, after the pointer moved or after the focus moved acts as one
// always does.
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
#include <QWindow>

#include <algorithm>

Q_DECLARE_METATYPE(Page)

namespace {
// The desktops' usual double-click interval.
constexpr int interval = 400;
// An interval that every press of a test falls within, however slow the machine.
constexpr int longInterval = 5000;

class Hands;

enum class Press { Next, Previous, Start };
enum class Input { Click, DoubleEnter, DoubleSpace, ClickAfterInterval };
// A press right after the showing that is not the second half of the first: how the first
// press was made, then what the user does on the page it brought up.
enum class Act {
    SpaceThenTabAndSpace,       // Space on Next; Tab to Previous, Space
    EnterThenTabAndEnter,       // Enter on Next; Tab to Previous, Enter
    EnterThenFocusBackAndEnter, // Enter on Next; Tab, Shift+Tab back to Next, Enter
    ClickThenClickOnPrevious,   // a click on Next; the pointer moved to Previous, a click
    ClickThenEnter,             // a click on Next; Enter on the focused Next
    SpaceThenClick,             // Space on Next; a click on Next
};
// A press of Next that clicks nothing.
enum class Unclicked {
    DraggedOff,          // the pointer pressed on it and released off it
    SpaceThenFocusMoved, // Space pressed, Tab while it is down
    WindowDeactivated,   // the pointer pressed on it, another window activated
};
} // namespace

Q_DECLARE_METATYPE(Press)
Q_DECLARE_METATYPE(Input)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Unclicked)

class TstDoubleClick final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void secondHalfIgnored_data();
    void secondHalfIgnored();
    void deliberatePressActs_data();
    void deliberatePressActs();
    void assistiveTechnologyPressGoesThrough();
    void unclickedPressBringsNothingUp_data();
    void unclickedPressBringsNothingUp();
    void realDoubleClick_data();
    void realDoubleClick();
    void realDeliberatePress_data() { deliberatePressActs_data(); }
    void realDeliberatePress();

private:
    void pressDeliberately(Hands &hands);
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
// clang-format off
constexpr Step steps[] = {
    {"Next of page 1",                   Page::Leeftijd,       Press::Next,     2, Page::Heelkunde,      Page::Asa},
    {"Next of page 2",                   Page::Heelkunde,      Press::Next,     2, Page::Asa,            Page::Obees},
    {"Next of page 3",                   Page::Asa,            Press::Next,     2, Page::Obees,          Page::Comorbiditeit},
    {"Next of page 4, ASA 1",            Page::Obees,          Press::Next,     1, Page::Anemie,         Page::Onderzoeken},
    {"Next of page 4, ASA 2",            Page::Obees,          Press::Next,     2, Page::Comorbiditeit,  Page::Geneesmiddelen},
    {"Next of the anaemia page",         Page::Anemie,         Press::Next,     1, Page::Onderzoeken,    Page::Leeftijd},
    {"Next of the comorbidity page",     Page::Comorbiditeit,  Press::Next,     2, Page::Geneesmiddelen, Page::Anesthesie},
    {"Next of the medication page",      Page::Geneesmiddelen, Press::Next,     2, Page::Anesthesie,     Page::Onderzoeken},
    {"Next of the anaesthesia page",     Page::Anesthesie,     Press::Next,     2, Page::Onderzoeken,    Page::Leeftijd},
    {"Previous of page 2",               Page::Heelkunde,      Press::Previous, 2, Page::Leeftijd,       Page::Leeftijd},
    {"Previous of page 3",               Page::Asa,            Press::Previous, 2, Page::Heelkunde,      Page::Leeftijd},
    {"Previous of page 4",               Page::Obees,          Press::Previous, 2, Page::Asa,            Page::Heelkunde},
    {"Previous of the anaemia page",     Page::Anemie,         Press::Previous, 1, Page::Obees,          Page::Asa},
    {"Previous of the comorbidity page", Page::Comorbiditeit,  Press::Previous, 2, Page::Obees,          Page::Asa},
    {"Previous of the medication page",  Page::Geneesmiddelen, Press::Previous, 2, Page::Comorbiditeit,  Page::Obees},
    {"Previous of the anaesthesia page", Page::Anesthesie,     Press::Previous, 2, Page::Geneesmiddelen, Page::Comorbiditeit},
    {"DEBUT",                            Page::Onderzoeken,    Press::Start,    2, Page::Leeftijd,       Page::Leeftijd},
};

// The deliberate presses, each on a page that Next brought up and that has a Previous: where
// the press leads (back to the page before, or on as Next would). Each is named by how long
// after the first press a user made it; the test makes it within any interval.
struct Deliberate {
    const char *name;
    Act act;
    bool back; // the press is of Previous, back to the page before; else of Next, on
};

constexpr Deliberate deliberates[] = {
    {"Space, then Tab and Space 150 ms after",                              Act::SpaceThenTabAndSpace,       true},
    {"Space, then Tab and Space 300 ms after",                              Act::SpaceThenTabAndSpace,       true},
    {"Enter, then Tab and Enter 250 ms after",                              Act::EnterThenTabAndEnter,       true},
    {"Enter, then Enter on Next after the focus left and came back",        Act::EnterThenFocusBackAndEnter, false},
    {"click, then the pointer moved to Previous and clicked 367 ms after",  Act::ClickThenClickOnPrevious,   true},
    {"click, then Enter 200 ms after",                                      Act::ClickThenEnter,             false},
    {"Space, then a click 370 ms after",                                    Act::SpaceThenClick,             false},
};
// clang-format on

// The guard reads the interval when a press comes: a press at once, with the interval
// shortened by the time that did not pass, is a press `delay` ms after the first one on a
// desktop whose double click lasts `interval`, and nothing sleeps.
void pressFallsAt(const QElapsedTimer &sinceFirst, int delay)
{
    setDoubleClickInterval(int(std::max<qint64>(0, interval - delay + sinceFirst.elapsed())));
}

QPoint centreOf(const QWidget &button)
{
    return button.mapTo(button.window(), button.rect().center());
}

// Counts the presses of the mouse and the keys that reach the program's windows from the
// window system, so that a test can wait until the real user's last press has been handled.
class PressCounter final : public QObject {
public:
    PressCounter() { qApp->installEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (qobject_cast<QWindow *>(watched)
            && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress))
            ++presses;
        return false;
    }
};

// Runs the real user, xdotool, with `arguments`, to its end.
void runUser(const QStringList &arguments)
{
    QProcess user;
    user.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), arguments);
    QVERIFY(user.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(user.state(), QProcess::NotRunning, 10000);
    QCOMPARE(user.exitCode(), 0);
}

// The user's hands on the pages: Qt Test's events, or xdotool's, which come through the X
// server as those of a real pointer and keyboard do.
class Hands {
public:
    virtual ~Hands() = default;
    // A key pressed and released where the focus is, with Shift when `shift`.
    virtual void press(Qt::Key key, bool shift = false) = 0;
    // A click on the middle of `button`.
    virtual void click(const QWidget &button) = 0;
};

class TestHands final : public Hands {
public:
    void press(Qt::Key key, bool shift) override
    {
        pressOnFocus(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
    void click(const QWidget &button) override
    {
        QTest::mouseClick(button.window()->windowHandle(), Qt::LeftButton, {}, centreOf(button));
    }
};

class RealHands final : public Hands {
public:
    void press(Qt::Key key, bool shift) override
    {
        const QString name = key == Qt::Key_Space ? QStringLiteral("space")
            : key == Qt::Key_Tab                  ? QStringLiteral("Tab")
                                                  : QStringLiteral("Return");
        runUser({QStringLiteral("key"), shift ? QStringLiteral("shift+") + name : name});
    }
    void click(const QWidget &button) override
    {
        const QPoint place = button.mapToGlobal(button.rect().center());
        runUser({QStringLiteral("mousemove"), QString::number(place.x()),
                 QString::number(place.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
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
// shown by no press, so that its first press acts.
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
    // clang-format off
    for (const Step &step : steps) {
        for (int delay : {100, 250, 350})
            addRow(step, QStringLiteral("double click %1 ms").arg(delay), Input::Click, delay);
        addRow(step, QStringLiteral("double Enter"), Input::DoubleEnter, 150);
        addRow(step, QStringLiteral("double Space"), Input::DoubleSpace, 150);
        addRow(step, QStringLiteral("second click after the interval"), Input::ClickAfterInterval, interval + 100);
    }
    // clang-format on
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
    const QPoint place = centreOf(*pressed);
    QElapsedTimer sinceFirst;

    if (input == Input::DoubleEnter || input == Input::DoubleSpace) {
        const Qt::Key key = input == Input::DoubleEnter ? Qt::Key_Return : Qt::Key_Space;
        pressed->setFocus(Qt::TabFocusReason);
        sinceFirst.start();
        pressOnFocus(key);
        expectActive(next); // Enter clicks after the button's short press animation
        const QString answers = everyAnswer();
        pressFallsAt(sinceFirst, delay);
        pressOnFocus(key);
        // Space clicks at once; an Enter let through would hold the button down to animate.
        const auto *const focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY(focused && !focused->isDown());
        QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
        QVERIFY(m_platform.messages.isEmpty());
        QCOMPARE(everyAnswer(), answers);
        return;
    }

    sinceFirst.start();
    QTest::mouseClick(first.windowHandle(), Qt::LeftButton, {}, place);
    QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
    const QString answers = everyAnswer();
    pressFallsAt(sinceFirst, delay);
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

void TstDoubleClick::deliberatePressActs_data()
{
    QTest::addColumn<Page>("from");
    QTest::addColumn<int>("asa");
    QTest::addColumn<Page>("shown");
    QTest::addColumn<Act>("act");
    QTest::addColumn<Page>("leads");
    // clang-format off
    for (const Step &step : steps) {
        if (step.press != Press::Next || step.shown == Page::Onderzoeken)
            continue;
        for (const Deliberate &deliberate : deliberates) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(step.name), QLatin1String(deliberate.name)))) << step.from << step.asa << step.shown << deliberate.act << (deliberate.back ? step.from : step.later);
        }
    }
    // clang-format on
}

// Within the interval, a press that does not land where the first did is the user's own: on
// the page's other arrow, after the focus moved, or by the keys after a click and the other
// way round. It acts at once.
void TstDoubleClick::deliberatePressActs()
{
    TestHands hands;
    pressDeliberately(hands);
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

void TstDoubleClick::unclickedPressBringsNothingUp_data()
{
    QTest::addColumn<Unclicked>("unclicked");
    QTest::newRow("a press dragged off") << Unclicked::DraggedOff;
    QTest::newRow("Space, then the focus moved") << Unclicked::SpaceThenFocusMoved;
    QTest::newRow("a press, then another window activated") << Unclicked::WindowDeactivated;
}

// A press of Next that clicks nothing; when a screen reader then presses Next, the page it
// brings up ignores no press where that press was.
void TstDoubleClick::unclickedPressBringsNothingUp()
{
    QFETCH(Unclicked, unclicked);
    setDoubleClickInterval(longInterval);
    PageFrame &leeftijd = startOn(Page::Leeftijd, 2);
    QWindow *const window = leeftijd.windowHandle();
    const QPoint place = centreOf(*leeftijd.CmdVolgende);
    QWidget other;
    switch (unclicked) {
    case Unclicked::DraggedOff:
        QTest::mousePress(window, Qt::LeftButton, {}, place);
        QTest::mouseMove(window, place - QPoint(0, 100));
        QTest::mouseRelease(window, Qt::LeftButton, {}, place - QPoint(0, 100));
        break;
    case Unclicked::SpaceThenFocusMoved:
        QTest::keyPress(leeftijd.CmdVolgende, Qt::Key_Space);
        QTest::keyClick(leeftijd.CmdVolgende, Qt::Key_Tab);
        QVERIFY(!leeftijd.CmdVolgende->hasFocus());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
        break;
    case Unclicked::WindowDeactivated:
        QTest::mousePress(window, Qt::LeftButton, {}, place);
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        break;
    }
    QVERIFY(!leeftijd.CmdVolgende->isDown());
    QCOMPARE(visiblePages(pages()), QList<QWidget *>{&leeftijd});

    QAccessibleInterface *const button =
        QAccessible::queryAccessibleInterface(leeftijd.CmdVolgende);
    QVERIFY(button && button->actionInterface());
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    FrmHeelkunde &heelkunde = pages().heelkunde();
    expectActive(heelkunde);
    QTRY_COMPARE(QApplication::focusWidget(), heelkunde.CmdVolgende);
    if (unclicked == Unclicked::SpaceThenFocusMoved)
        pressOnFocus(Qt::Key_Space);
    else
        QTest::mouseClick(heelkunde.windowHandle(), Qt::LeftButton, {}, place);
    QTRY_COMPARE(visiblePages(pages()), QList<QWidget *>{&pages().asa()});
}

void TstDoubleClick::realDoubleClick_data()
{
    QTest::addColumn<Page>("from");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("asa");
    QTest::addColumn<Page>("shown");
    QTest::addColumn<bool>("keys");
    // clang-format off
    for (const Step &step : steps) {
        QTest::newRow(qPrintable(QStringLiteral("%1, double click").arg(QLatin1String(step.name)))) << step.from << step.press << step.asa << step.shown << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, double Enter").arg(QLatin1String(step.name)))) << step.from << step.press << step.asa << step.shown << true;
    }
    // clang-format on
}

// Why the real pointer and keys cannot run here, or null when they can.
static const char *noRealUser()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return "real pointer and keys: the X11 runs";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return "no xdotool";
    return nullptr;
}

// The same on a real display, the pointer and the keyboard driven through the X server, so
// that the second click reaches whichever window is under the pointer then, as the window
// manager placed it.
void TstDoubleClick::realDoubleClick()
{
    if (const char *const why = noRealUser())
        QSKIP(why);
    QFETCH(Page, from);
    QFETCH(Press, press);
    QFETCH(int, asa);
    QFETCH(Page, shown);
    QFETCH(bool, keys);

    PageFrame &first = startOn(from, asa);
    QPushButton *const pressed = buttonOf(first, press);
    const QPoint place = pressed->mapToGlobal(pressed->rect().center());
    PressCounter counter;
    if (keys) {
        pressed->setFocus(Qt::TabFocusReason);
        runUser({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("250"),
                 QStringLiteral("Return"), QStringLiteral("Return")});
    } else {
        runUser({QStringLiteral("mousemove"), QString::number(place.x()),
                 QString::number(place.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                 QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("250"),
                 QStringLiteral("1")});
    }
    QTRY_COMPARE(counter.presses, 2);
    PageFrame &next = pages().page(shown);
    QCOMPARE(visiblePages(pages()), QList<QWidget *>{&next});
    // An Enter let through would hold the button down to animate its click.
    const auto *const focused = qobject_cast<QAbstractButton *>(next.focusWidget());
    QVERIFY(focused && !focused->isDown());
    QVERIFY(m_platform.messages.isEmpty());
}

// The deliberate presses on a real display, the second made once the page it lands on is
// active.
void TstDoubleClick::realDeliberatePress()
{
    if (const char *const why = noRealUser())
        QSKIP(why);
    RealHands hands;
    pressDeliberately(hands);
}

// The first press of the row, then within the interval the deliberate one, which acts. The
// interval is long for that one, so that a guard that swallowed it would fail however
// slowly the hands press; the first press falls outside any.
void TstDoubleClick::pressDeliberately(Hands &hands)
{
    QFETCH(Page, from);
    QFETCH(int, asa);
    QFETCH(Page, shown);
    QFETCH(Act, act);
    QFETCH(Page, leads);

    setDoubleClickInterval(0);
    PageFrame &first = startOn(from, asa);
    PageFrame &next = pages().page(shown);
    switch (act) {
    case Act::SpaceThenTabAndSpace:
    case Act::SpaceThenClick:
        hands.press(Qt::Key_Space);
        break;
    case Act::EnterThenTabAndEnter:
    case Act::EnterThenFocusBackAndEnter:
        hands.press(Qt::Key_Return);
        break;
    case Act::ClickThenClickOnPrevious:
    case Act::ClickThenEnter:
        hands.click(*first.CmdVolgende);
        break;
    }
    expectActive(next);
    QTRY_COMPARE(QApplication::focusWidget(), next.CmdVolgende);
    setDoubleClickInterval(longInterval);

    switch (act) {
    case Act::SpaceThenTabAndSpace:
        hands.press(Qt::Key_Tab);
        hands.press(Qt::Key_Space);
        break;
    case Act::EnterThenTabAndEnter:
        hands.press(Qt::Key_Tab);
        hands.press(Qt::Key_Return);
        break;
    case Act::EnterThenFocusBackAndEnter:
        hands.press(Qt::Key_Tab);
        hands.press(Qt::Key_Tab, true);
        QTRY_COMPARE(QApplication::focusWidget(), next.CmdVolgende);
        hands.press(Qt::Key_Return);
        break;
    case Act::ClickThenEnter:
        hands.press(Qt::Key_Return);
        break;
    case Act::ClickThenClickOnPrevious:
        hands.click(*next.CmdVorige);
        break;
    case Act::SpaceThenClick:
        hands.click(*next.CmdVolgende);
        break;
    }
    PageFrame &after = pages().page(leads);
    QTRY_COMPARE(visiblePages(pages()), QList<QWidget *>{&after});
    QVERIFY(m_platform.messages.isEmpty());
}

QTEST_MAIN(TstDoubleClick)
#include "tst_doubleclick.moc"

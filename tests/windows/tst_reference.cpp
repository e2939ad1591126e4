// The reference popups opened from stand-ins of pages 2 and 3: what opens them, what closes
// them, their windows, lists and grids, and that they leave the answers alone.
#include "kit/twips.h"
#include "support/standinpages.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"
#include "windows/referencepopup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {
// What the user does, one step of a sequence.
enum class Step {
    Info,         // clicks "?" on the page
    Detailed,     // clicks the small popup's button
    Enter,        // presses Enter in the small popup
    ClickPage,    // clicks the page's question text
    ClickOption,  // clicks the page's third option
    OtherProgram, // switches to another program
    BackToPopup,  // comes back from it to the popup
    OtherWindow,  // activates another window of this program, the calculator say
};

enum class HelpPage { Heelkunde, Asa };

// A page with a "?" button and the names of its two popups.
struct InfoPage {
    PageFrame *window;
    QPushButton *cmdInfo;
    QButtonGroup *options;
    // A pointer, not a copy, so that a test reads the answer as it stands after its steps. It
    // holds the chosen option's id plus one: option 1 gives 2.
    const Code *answer;
    // Object names rather than pointers: a popup is looked up anew whenever it is needed, since it
    // may have closed or been replaced in between.
    QString info;
    QString detailed;
};

// Must differ from clickedOption. Otherwise a click that went through to the page could not be
// told from one that did nothing: the answer is 2 before and 3 after ClickOption.
constexpr int chosenBefore = 1;  // the option chosen before the popups are used
constexpr int clickedOption = 2; // the option that ClickOption clicks

// Finds the popups among the application's top-level widgets, so no test has to keep its own list.
// A popup that is hidden but not yet deleted does not count as open.
QList<ReferencePopup *> openPopups()
{
    QList<ReferencePopup *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *const popup = qobject_cast<ReferencePopup *>(window); popup && popup->isVisible())
            open.append(popup);
    }
    return open;
}

// Sorted, because the order in which Qt lists the top-level widgets is not fixed. Two popups of
// the same name give two entries, so a comparison also catches a duplicate.
QStringList namesOf(const QList<ReferencePopup *> &popups)
{
    QStringList names;
    for (const ReferencePopup *popup : popups)
        names.append(popup->objectName());
    names.sort();
    return names;
}

// Returns null when no visible popup has that name, which lets callers poll it inside QTRY_VERIFY
// until the popup appears.
ReferencePopup *openPopup(const QString &name)
{
    const QList<ReferencePopup *> open = openPopups();
    for (ReferencePopup *popup : open) {
        if (popup->objectName() == name)
            return popup;
    }
    return nullptr;
}

// A click as the user makes it: the window manager activates the clicked window first.
void click(QWidget *target, QPoint pos = {})
{
    QWidget *const window = target->window();
    window->activateWindow();
    // On a timeout this macro returns from click() alone and the caller runs on. Tests that go on
    // to further steps therefore ask QTest::currentTestFailed().
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // The default QPoint stands for the centre of the target. QPoint(0, 0) counts as null too, so
    // the top left corner itself cannot be asked for.
    QTest::mouseClick(target, Qt::LeftButton, {}, pos.isNull() ? target->rect().center() : pos);
}

// Only direct children count as cells of the grid, so a label nested inside another child widget
// would be left out.
QList<QLabel *> cellsOf(const QWidget &popup)
{
    return popup.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
}
} // namespace

// The data columns carry their values as meta types, so both enums are declared as such. The macro
// specialises a global template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(HelpPage)

class TstReference final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before and cleanup() after each data row, not just once per test
    // function, so no row sees the pages or popups of another.
    void init();
    void cleanup();

    void openAndClose_data();
    void openAndClose();
    void pageActivationWhenPopupCloses_data();
    void pageActivationWhenPopupCloses();
    void windows_data();
    void windows();
    void surgeryLists_data();
    void surgeryLists();
    void asaTableByRow_data();
    void asaTableByRow();
    void grids_data();
    void grids();

private:
    InfoPage showHelpPage(HelpPage helpPage);
    // Returns null if the popup did not open. A failed check in perform() does not stop the
    // calling test, so callers verify the pointer first.
    ReferencePopup *open(HelpPage helpPage, bool detailed);
    // Carries out one step and waits for the window state it should lead to. The small popup must
    // be open before Detailed or Enter.
    void perform(Step step, const InfoPage &helpPage);

    std::unique_ptr<StandInPages> m_pages;
    // Both extra windows are made by the first step that needs them and used again by later steps
    // of the same row.
    std::unique_ptr<QWindow> m_otherProgram;
    std::unique_ptr<QWidget> m_otherWindow;
    // QPointer turns null when its popup is deleted, so a test can tell a popup that was destroyed
    // from one that was merely hidden.
    QList<QPointer<ReferencePopup>> m_seen; // every popup that was open after a step
};

void TstReference::init()
{
    m_pages = std::make_unique<StandInPages>();
    m_seen.clear();
}

void TstReference::cleanup()
{
    m_otherWindow.reset();
    m_otherProgram.reset();
    m_pages.reset(); // takes the popups with it
    // Retries while events are processed, which gives deferred deletions time to run. A popup or
    // page that outlives its row fails here instead of disturbing the next one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

InfoPage TstReference::showHelpPage(HelpPage helpPage)
{
    const bool surgery = helpPage == HelpPage::Heelkunde;
    StandInPage &page = m_pages->standIn(surgery ? Page::Heelkunde : Page::Asa);
    page.reference = surgery ? Reference::Surgery : Reference::Asa;
    const InfoPage info{&page,
                        page.CmdInfo,
                        page.Options,
                        &page.answer,
                        surgery ? QStringLiteral("FrmHeelkundeInfo") : QStringLiteral("FrmAsaInfo"),
                        surgery ? QStringLiteral("FrmHeelkundeUitgebreid")
                                : QStringLiteral("FrmAsaUitgebreid")};
    info.window->showPage();
    return info;
}

// Opens the page's small popup, and its detailed window if `detailed`.
ReferencePopup *TstReference::open(HelpPage helpPage, bool detailed)
{
    const InfoPage page = showHelpPage(helpPage);
    // The detailed window is reached only through the button of the small popup, so this step
    // comes first even when `detailed` is set.
    perform(Step::Info, page);
    if (detailed)
        perform(Step::Detailed, page);
    return openPopup(detailed ? page.detailed : page.info);
}

// The steps share one pattern: act, then wait with a QTRY macro for the right window to become
// active. A check that fails returns at once, before the popups are recorded at the end.
void TstReference::perform(Step step, const InfoPage &helpPage)
{
    switch (step) {
    case Step::Info:
        click(helpPage.cmdInfo);
        // The first half matters: with no popup and no active window, the comparison alone would
        // hold as null equals null. The popup is looked up on every try, because it may appear
        // only after some events.
        QTRY_VERIFY(openPopup(helpPage.info)
                    && QApplication::activeWindow() == openPopup(helpPage.info));
        break;
    case Step::Detailed: {
        auto *const info = openPopup(helpPage.info);
        QVERIFY(info);
        // Found by object name through the common base class, so the same step serves the small
        // popup of either page.
        auto *const button = info->findChild<QPushButton *>(QStringLiteral("CmdUitgebreid"));
        QVERIFY(button);
        click(button);
        // Waits for the detailed window only. That the small popup has closed by then is left to
        // the tests that compare the full list of open popups.
        QTRY_VERIFY(openPopup(helpPage.detailed)
                    && QApplication::activeWindow() == openPopup(helpPage.detailed));
        break;
    }
    case Step::Enter:
        QVERIFY(QApplication::focusWidget());
        // The key goes to whatever widget holds the focus, as a real key press would. The step
        // therefore succeeds only if the popup opened with the focus where Enter leads on to the
        // detailed window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(openPopup(helpPage.detailed)
                    && QApplication::activeWindow() == openPopup(helpPage.detailed));
        break;
    case Step::ClickPage:
        // No wait follows, since click() has already waited for the page to become active. What
        // became of the popup is for the test to check.
        click(helpPage.window->Label1);
        break;
    case Step::ClickOption: {
        QAbstractButton *const option = helpPage.options->button(clickedOption);
        // Near the left edge instead of the centre: a Qt radio button reacts only over its
        // indicator and text, and the centre of a wide one can lie beyond them.
        click(option, QPoint(8, option->height() / 2));
        break;
    }
    case Step::OtherProgram:
        // Stands for a window of another program: to the tracker it is none of this
        // program's windows, so the program's last active window stays as it was.
        if (!m_otherProgram) {
            // A bare QWindow, not a QWidget: QApplication::activeWindow() knows widgets only and
            // so reports none while this window has the focus. That is what a switch to another
            // program looks like to the widgets.
            m_otherProgram = std::make_unique<QWindow>();
            m_otherProgram->resize(200, 100);
            m_otherProgram->show();
        }
        m_otherProgram->requestActivate();
        // Asked of QGuiApplication, whose focus window may be any QWindow. The widget level could
        // not tell this window from having no focus at all.
        QTRY_COMPARE(QGuiApplication::focusWindow(), m_otherProgram.get());
        QCOMPARE(QApplication::activeWindow(), nullptr);
        break;
    case Step::BackToPopup: {
        const QList<ReferencePopup *> open = openPopups();
        // Guards the first() below, which needs a non-empty list, and makes sure there is no doubt
        // about which popup to come back to.
        QCOMPARE(open.size(), 1);
        open.first()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), open.first());
        break;
    }
    case Step::OtherWindow:
        if (!m_otherWindow) {
            // A real widget this time, so QApplication sees the activation move within the
            // program. The expected results differ on this: a popup stays open for OtherProgram
            // but closes for OtherWindow.
            m_otherWindow = std::make_unique<QWidget>();
            m_otherWindow->resize(200, 100);
            m_otherWindow->show();
        }
        m_otherWindow->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), m_otherWindow.get());
        break;
    }
    // Recorded after each step that passes. A popup that opens and closes within a single step is
    // not noted. The test for an entry keeps a popup that stays open over several steps from being
    // listed twice.
    for (ReferencePopup *popup : openPopups()) {
        if (!m_seen.contains(popup))
            m_seen.append(popup);
    }
}

void TstReference::openAndClose_data()
{
    // The values streamed in the row helper below must follow the order and types of these
    // columns.
    QTest::addColumn<HelpPage>("helpPage");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("infoOpen");
    QTest::addColumn<bool>("detailedOpen");
    QTest::addColumn<int>("option"); // chosen on the page at the end

    // Each sequence from either page with a "?".
    const auto row = [](const char *name, const QList<Step> &steps, bool infoOpen,
                        bool detailedOpen, int option) {
        // Each call makes two data rows, for example "surgery: ? twice" and "ASA: ? twice", so the
        // 17 sequences below give 34 rows.
        for (const auto &[helpPage, helpPageName] :
             {std::pair{HelpPage::Heelkunde, "surgery"}, std::pair{HelpPage::Asa, "ASA"}}) {
            QTest::addRow("%s: %s", helpPageName, name)
                << helpPage << steps << infoOpen << detailedOpen << option;
        }
    };
    using enum Step;
    const int before = chosenBefore;
    const int clicked = clickedOption;
    // clang-format off
    row("?", {Info}, true, false, before);
    // Making the page active is enough to close the popup. The click on the question text chooses
    // nothing, so the option stays as it was.
    row("?, click on the page", {Info, ClickPage}, false, false, before);
    row("?, click on an option", {Info, ClickOption}, false, false, clicked);
    row("?, detailed", {Info, Detailed}, false, true, before);
    row("?, Enter on the button", {Info, Enter}, false, true, before);
    row("detailed, click on the page", {Info, Detailed, ClickPage}, false, false, before);
    row("detailed, click on an option", {Info, Detailed, ClickOption}, false, false, clicked);
    // The second click first activates the page, which closes the open popup, and then opens
    // another. One popup is expected at the end, not two and not none.
    row("? twice", {Info, Info}, true, false, before);
    row("detailed, ? again", {Info, Detailed, Info}, true, false, before);
    row("?, other program", {Info, OtherProgram}, true, false, before);
    row("?, other program and back", {Info, OtherProgram, BackToPopup}, true, false, before);
    // The popup outlasts the stay in the other program but not the return to the page: what counts
    // is which window of this program becomes active.
    row("?, other program, click on the page", {Info, OtherProgram, ClickPage}, false, false, before);
    row("detailed, other program", {Info, Detailed, OtherProgram}, false, true, before);
    row("detailed, other program and back", {Info, Detailed, OtherProgram, BackToPopup}, false, true, before);
    row("detailed, other program, click on an option", {Info, Detailed, OtherProgram, ClickOption}, false, false, clicked);
    // Any other window of the program closes the popup, not just the page that opened it.
    row("?, calculator", {Info, OtherWindow}, false, false, before);
    row("detailed, calculator", {Info, Detailed, OtherWindow}, false, false, before);
    // clang-format on
}

void TstReference::openAndClose()
{
    QFETCH(HelpPage, helpPage);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, infoOpen);
    QFETCH(bool, detailedOpen);
    QFETCH(int, option);

    const InfoPage page = showHelpPage(helpPage);
    click(page.options->button(chosenBefore), QPoint(8, 10));
    // A failed macro inside click() has only left click() itself, so the test has to stop here on
    // its own. The same holds for each step in the loop below.
    if (QTest::currentTestFailed())
        return;
    // Proves that the option click reached the page before any popup is involved: option 1 is
    // stored as 2. Without it, an unchanged answer at the end would say little.
    QCOMPARE(*page.answer, chosenBefore + 1);

    for (const Step step : steps) {
        perform(step, page);
        if (QTest::currentTestFailed())
            return;
    }

    QStringList expected;
    if (infoOpen)
        expected.append(page.info);
    if (detailedOpen)
        expected.append(page.detailed);
    expected.sort();
    // Compares the whole list, so a popup too many fails as surely as a missing one.
    QCOMPARE(namesOf(openPopups()), expected);
    // Every popup that closed is gone, so the next opening is a fresh one.
    const QList<ReferencePopup *> open = openPopups();
    for (const QPointer<ReferencePopup> &popup : std::as_const(m_seen)) {
        // An entry that is already null is not among the open popups either and passes at once.
        // One that is only hidden gets time for its deletion to run, and fails if it stays alive.
        if (!open.contains(popup.data()))
            QTRY_VERIFY(popup.isNull());
    }
    // The popups never touch the answer; only a click on an option does.
    QCOMPARE(page.options->checkedId(), option);
    // Checked besides the button group, because the stored answer and the checked button are two
    // separate states: option 1 goes with answer 2, option 2 with answer 3.
    QCOMPARE(*page.answer, option + 1);
}

void TstReference::pageActivationWhenPopupCloses_data()
{
    QTest::addColumn<HelpPage>("helpPage");
    QTest::addColumn<bool>("detailed");
    // clang-format off
    QTest::newRow("surgery popup") << HelpPage::Heelkunde << false;
    QTest::newRow("surgery list") << HelpPage::Heelkunde << true;
    QTest::newRow("ASA popup") << HelpPage::Asa << false;
    QTest::newRow("ASA table") << HelpPage::Asa << true;
    // clang-format on
}

// The page's activation runs as usual when the click that closes a popup lands on it: a page
// maximised by hand returns to the state that `maximaal` holds.
void TstReference::pageActivationWhenPopupCloses()
{
    QFETCH(HelpPage, helpPage);
    QFETCH(bool, detailed);

    const InfoPage page = showHelpPage(helpPage);
    // The page's first activation must be over before the page is maximised. Run later, it would
    // put the window state back and undo the set-up.
    QTRY_COMPARE(QApplication::activeWindow(), page.window);
    QVERIFY(!m_pages->maximaal());
    // Changes the window alone and leaves `maximaal` false, so the two disagree until the page is
    // next activated.
    page.window->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(page.window->isMaximized());
    perform(Step::Info, page);
    if (detailed)
        perform(Step::Detailed, page);
    // Opening popups takes the activation away from the page, so nothing should have restored it
    // yet. Without this check, the test could pass although the closing click had no part in the
    // change.
    QVERIFY(page.window->isMaximized());

    perform(Step::ClickPage, page);
    QTRY_COMPARE(page.window->windowState(), Qt::WindowNoState);
    QVERIFY(openPopups().isEmpty());
}

void TstReference::windows_data()
{
    QTest::addColumn<HelpPage>("helpPage");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<QString>("name");
    // Twips are 1/1440 inch. At 96 dpi that makes 15 to a pixel, so 5775 by 2880 twips would be
    // 385 by 192 pixels.
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<QString>("focus"); // empty: the window itself holds the focus

    const auto row = [](const char *name, HelpPage helpPage, bool detailed, const char *window,
                        QSize clientTwips, const char *focus) {
        QTest::newRow(name) << helpPage << detailed << QString::fromLatin1(window) << clientTwips
                            << QString::fromLatin1(focus);
    };
    const char *const button = "CmdUitgebreid";
    // clang-format off
    row("surgery popup", HelpPage::Heelkunde, false, "FrmHeelkundeInfo", {5775, 2880}, button);
    row("surgery list", HelpPage::Heelkunde, true, "FrmHeelkundeUitgebreid", {13110, 7935}, "");
    row("ASA popup", HelpPage::Asa, false, "FrmAsaInfo", {5775, 3375}, button);
    row("ASA table", HelpPage::Asa, true, "FrmAsaUitgebreid", {11175, 4935}, "");
    // clang-format on
}

void TstReference::windows()
{
    QFETCH(HelpPage, helpPage);
    QFETCH(bool, detailed);
    QFETCH(QString, name);
    QFETCH(QSize, clientTwips);
    QFETCH(QString, focus);

    ReferencePopup *const popup = open(helpPage, detailed);
    QVERIFY(popup);
    QCOMPARE(popup->objectName(), name);

    // Borderless, no task-bar entry, modeless and without owner.
    QVERIFY(popup->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(popup->windowType(), Qt::Tool);
    // The popup is a top-level widget of its own, which is also why openPopups can find it in the
    // application's list.
    QCOMPARE(popup->parentWidget(), nullptr);
    QCOMPARE(popup->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    QCOMPARE(popup->size(), twipsSize(clientTwips.width(), clientTwips.height()));
    // The available geometry leaves out areas such as a task bar, so the popup is centred in the
    // space that windows can use.
    const QRect screen = popup->screen()->availableGeometry();
    const QRect place = popup->geometry();
    // Runs the same check for the horizontal and the vertical axis, since a popup can fit the
    // screen in one and be too large in the other.
    for (const auto &[begin, length, screenBegin, screenLength] :
         {std::tuple{place.left(), place.width(), screen.left(), screen.width()},
          std::tuple{place.top(), place.height(), screen.top(), screen.height()}}) {
        // The expression is the gap before the popup minus the gap after it. One pixel is allowed
        // for an odd remainder: a length of 385 on 1280 leaves 895, so a start at 447 gives 894 +
        // 385 - 1280 = -1.
        if (length <= screenLength) // centred
            QVERIFY(qAbs(2 * (begin - screenBegin) + length - screenLength) <= 1);
        else // too large for the screen: it starts at the screen's edge
            QCOMPARE(begin, screenBegin);
    }

    QCOMPARE(QApplication::activeWindow(), popup);
    if (focus.isEmpty()) {
        QVERIFY(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == popup);
        // With no child able to take the focus, neither Tab nor a click can move it off the window
        // itself.
        for (const QWidget *child : popup->findChildren<QWidget *>())
            QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    } else {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The name alone would also fit a widget in some other window, so the window is compared
        // as well.
        QCOMPARE(QApplication::focusWidget()->window(), popup);
    }

    // Every text whole within its cell, wrapped as it needs.
    for (const QLabel *cell : cellsOf(*popup)) {
        const int margin = cell->margin();
        // contentsRect() already leaves out the frame. The label's margin is taken off on all four
        // sides to get the area in which the text is laid out.
        const QRect inside = cell->contentsRect().adjusted(margin, margin, -margin, -margin);
        // Wraps the text at the width of the cell but does not cut it off at the bottom. Text that
        // needs more room gives a larger rectangle, which `inside` then does not contain.
        const QRect text = cell->fontMetrics().boundingRect(
            inside, int(cell->alignment()) | Qt::TextWordWrap, cell->text());
        QVERIFY2(inside.contains(text), qPrintable(cell->objectName()));
    }
}

void TstReference::surgeryLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    // The last items below begin with a blank and the first ones do not, because each line break
    // in the label's text is followed by one.
    QTest::addColumn<QString>("last");

    const auto row = [](const char *name, const char *list, int lines, const char *first,
                        const char *last) {
        QTest::newRow(name) << QString::fromLatin1(list) << lines << QString::fromLatin1(first)
                            << QString::fromLatin1(last);
    };
    // clang-format off
    row("minor", "LblMinor", 18, "Release of entrapment of peripheral nerve at wrist", " Incision of skin or subcutaneous tissue");
    row("intermediate", "LblIntermediate", 39, "Extracranial extirpation of vagus nerve", " Compensation for renal failure");
    row("major", "LblMajor", 22, "Excision of thyroid gland", " Corrections of congenital deformity of limb");
    // clang-format on
}

void TstReference::surgeryLists()
{
    QFETCH(QString, list);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, last);

    QPointer<ReferencePopup> previous;
    QString previousText;
    // The list is opened twice within one row, so that text left over from the first opening would
    // show up in the second.
    for (int opening = 1; opening <= 2; ++opening) {
        ReferencePopup *const window = open(HelpPage::Heelkunde, true);
        QVERIFY(window);
        QVERIFY(window != previous);
        const auto *const label = window->findChild<QLabel *>(list);
        QVERIFY(label);
        const QString text = label->text();

        // Splits at the full CR LF pair and keeps the blank that follows it, since the checks
        // below look for it. Text without any break would give one item.
        const QStringList items = text.split(QStringLiteral("\r\n"));
        QCOMPARE(items.size(), lines);
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
        for (const QString &item : items.sliced(1)) {
            // Exactly one blank before each item after the first: none fails the first half, two
            // fail the second.
            QVERIFY2(item.startsWith(u' ') && !item.at(1).isSpace(), qPrintable(item));
            // A lone CR or LF is not split above and would stay inside an item, where the count of
            // lines could miss it.
            QVERIFY2(!item.contains(u'\r') && !item.contains(u'\n'), qPrintable(item));
        }
        if (opening == 2)
            QCOMPARE(text, previousText); // built anew: nothing grows or repeats

        previous = window;
        previousText = text;
        perform(Step::ClickPage, showHelpPage(HelpPage::Heelkunde));
        // The first window must be destroyed before the next opening, so that the second round
        // cannot find the old one again.
        QTRY_VERIFY(previous.isNull());
    }
}

void TstReference::asaTableByRow_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("headingName");
    // The cells' names are given one by one because their numbers do not follow the rows: the
    // definition row has Label6 and Label7, the headings row Label8 and Label9.
    QTest::addColumn<QString>("grade2Name");
    QTest::addColumn<QString>("graad2");
    QTest::addColumn<QString>("grade3Name");
    QTest::addColumn<QString>("graad3");

    const auto row = [](const char *name, const char *heading, const char *headingName,
                        const char *grade2Name, const char *graad2, const char *grade3Name,
                        const char *graad3) {
        // The texts are read as UTF-8 because of the "µ" in the renal row. The object names are
        // plain ASCII.
        QTest::newRow(name) << QString::fromUtf8(heading) << QString::fromLatin1(headingName)
                            << QString::fromLatin1(grade2Name) << QString::fromUtf8(graad2)
                            << QString::fromLatin1(grade3Name) << QString::fromUtf8(graad3);
    };
    // clang-format off
    row("headings", "", "Label1", "Label8", "ASA GRADE 2", "Label9", "ASA GRADE 3");
    row("definition", "ASA definition", "Label2", "Label6", "A patient with mild systemic disease", "Label7", "A patient with severe systemic disease");
    row("cardiovascular", "Cardiovascular (CVD):", "Label3", "Label10", "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does not include patients with unstable angina who would be ASA grade 3", "Label13", "Regular use of GTN spray (two or three times per week) or unstable angina");
    // Label10 and Label13 each cover two rows of the first column, so this heading must lead to
    // the same two cells as the one before.
    row("current angina, the same cells", "Current angina", "Label4", "Label10", "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does not include patients with unstable angina who would be ASA grade 3", "Label13", "Regular use of GTN spray (two or three times per week) or unstable angina");
    row("exercise tolerance", "Exercise tolerance", "Label5", "Label11", "Not limiting activity", "Label12", "Limiting activity");
    row("hypertension", "Hypertension", "Label14", "Label18", "Well controlled using a single antihypertensive medication", "Label26", "Not well controlled, requiring multiple antihypertensive medications");
    row("diabetes", "Diabetes", "Label15", "Label19", "Well controlled, no obvious diabetic complications", "Label27", "Not well controlled, diabetic complications, eg claudication, impaired renal function");
    row("revascularisation, grade 3 empty", "Previous coronary revascularisation", "Label16", "Label20", "Not directly relevant - depends on current signs and symptoms", "Label28", "");
    row("COPD", "COAD/COPD", "Label17", "Label21", "Productive cough, wheeze well controlled by inhalers, occasional episodes of acute chest infection", "Label29", "Breathlessness on minimal exertion, eg stair climbing, carrying shopping, distressingly wheezy much of the time, several episodes per year of acute chest infection");
    row("asthma", "Asthma", "Label23", "Label25", "Well controlled by medications/inhalers, not limiting lifestyle", "Label30", "Poorly controlled, limiting lifestyle - on high dose of inhaler/oral steroids, frequent hospital admission on account of asthma exacerbation");
    row("renal disease, two blanks", "Renal disease", "Label24", "Label22", "Elevated  creatinine (creatinine > 100 µmol/L and < 200 µmol/L), some dietary restrictions", "Label31", "Documented poor renal function (creatinine > 200 µmol/L), regular dialysis programme (peritoneal or haemodialysis)");
    // clang-format on
}

// Each row found by its heading in the first column, each cell where that row crosses the
// column of its grade.
void TstReference::asaTableByRow()
{
    QFETCH(QString, heading);
    QFETCH(QString, headingName);
    QFETCH(QString, grade2Name);
    QFETCH(QString, graad2);
    QFETCH(QString, grade3Name);
    QFETCH(QString, graad3);

    ReferencePopup *const table = open(HelpPage::Asa, true);
    QVERIFY(table);
    QCOMPARE(table->objectName(), QStringLiteral("FrmAsaUitgebreid"));
    const QList<QLabel *> cells = cellsOf(*table);
    // Gives the one cell that has exactly this text and meets the condition, or null if there is
    // none or more than one. The place matters: the empty corner heading and the empty grade 3
    // cell have the same text.
    const auto findCell = [&](const QString &text, auto &&where) -> const QLabel * {
        const QLabel *found = nullptr;
        for (const QLabel *cell : cells) {
            if (cell->text() == text && where(cell)) {
                if (found)
                    return nullptr; // not unique
                found = cell;
            }
        }
        return found;
    };
    const QLabel *const rowHeading =
        findCell(heading, [](const QLabel *cell) { return cell->x() == 0; });
    QVERIFY(rowHeading);
    QCOMPARE(rowHeading->objectName(), headingName);
    // The column headings are looked for in the top row only and then supply the horizontal
    // position at which each row is read.
    const auto atTop = [](const QLabel *cell) { return cell->y() == 0; };
    const QLabel *const column2 = findCell(QStringLiteral("ASA GRADE 2"), atTop);
    const QLabel *const column3 = findCell(QStringLiteral("ASA GRADE 3"), atTop);
    QVERIFY(column2 && column3);

    const int y = rowHeading->geometry().center().y();
    for (const auto &[column, name, text] :
         {std::tuple{column2, grade2Name, graad2}, std::tuple{column3, grade3Name, graad3}}) {
        // Asks which child lies at the crossing point, so a cell that covers two rows is found
        // from either heading. A gap in the table gives null and fails the next check.
        const auto *const cell =
            qobject_cast<QLabel *>(table->childAt(column->geometry().center().x(), y));
        QVERIFY(cell);
        QCOMPARE(cell->objectName(), name);
        QCOMPARE(cell->text(), text);
    }
}

void TstReference::grids_data()
{
    QTest::addColumn<HelpPage>("helpPage");
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("fillsWindow"); // the grid is the whole window

    // clang-format off
    QTest::newRow("surgery popup") << HelpPage::Heelkunde << false << 6 << false;
    // The columns of the surgery list end 15 twips short of the window's right edge.
    QTest::newRow("surgery list") << HelpPage::Heelkunde << true << 6 << false;
    QTest::newRow("ASA popup") << HelpPage::Asa << false << 6 << false;
    // 31 cells from 11 rows: 11 headings, and 10 cells for each grade because the cardiovascular
    // and angina rows share theirs.
    QTest::newRow("ASA table") << HelpPage::Asa << true << 31 << true;
    // clang-format on
}

// The cells read as one grid: neighbours share their border line, nothing overlaps more,
// and no hole is left between them.
void TstReference::grids()
{
    QFETCH(HelpPage, helpPage);
    QFETCH(bool, detailed);
    QFETCH(int, cells);
    QFETCH(bool, fillsWindow);

    ReferencePopup *const popup = open(helpPage, detailed);
    QVERIFY(popup);
    const QList<QLabel *> labels = cellsOf(*popup);
    QCOMPARE(labels.size(), cells);

    QRegion grid;
    QRect extent;
    for (const QLabel *cell : labels) {
        QCOMPARE(cell->frameShape(), QFrame::Box);
        QCOMPARE(cell->frameShadow(), QFrame::Plain);
        QCOMPARE(cell->lineWidth(), 1);
        // Without automatic filling, a label would not paint the background colour of its own
        // palette, and the colour checked next would not appear.
        QVERIFY(cell->autoFillBackground());
        QCOMPARE(cell->palette().color(QPalette::Window), QColor(224, 224, 224));
        QVERIFY(popup->rect().contains(cell->geometry()));
        for (const QLabel *other : labels) {
            // Neighbours share a strip one pixel wide or high, and cells that touch at a corner
            // share a single pixel. Cells side by side without any overlap pass here, but their
            // doubled line fails the pixel checks below.
            const QRect overlap = cell->geometry() & other->geometry();
            if (other != cell && !overlap.isEmpty()) {
                QVERIFY2(overlap.width() == 1 || overlap.height() == 1,
                         qPrintable(cell->objectName() + u' ' + other->objectName()));
            }
        }
        grid += cell->geometry();
        extent |= cell->geometry();
    }
    // The united cells equal their bounding rectangle only if no hole or notch is left. This would
    // miss overlaps, which is why they are checked pair by pair above.
    QCOMPARE(grid, QRegion(extent));
    if (fillsWindow)
        QCOMPARE(extent, popup->rect());

    // As drawn: across the middle of each side of a cell, one dark pixel between light ones.
    const QImage image = popup->grab().toImage();
    // Halfway on the grey scale: the cell's fill of 224 counts as light and a black line as dark.
    // Widget coordinates are used as pixel positions, which relies on a grab at a device pixel
    // ratio of 1.
    const auto dark = [&](QPoint p) { return qGray(image.pixel(p)) < 128; };
    for (const QLabel *cell : labels) {
        const QRect r = cell->geometry();
        const QPoint middle = r.center();
        // For each side, a point in the middle of its border line and the one-pixel step that
        // leads from there into the cell.
        const struct {
            QPoint line, inward;
        } sides[] = {{{r.left(), middle.y()}, {1, 0}},
                     {{r.right(), middle.y()}, {-1, 0}},
                     {{middle.x(), r.top()}, {0, 1}},
                     {{middle.x(), r.bottom()}, {0, -1}}};
        for (const auto &side : sides) {
            const QString where = cell->objectName()
                + QStringLiteral(" at %1,%2").arg(side.line.x()).arg(side.line.y());
            QVERIFY2(dark(side.line), qPrintable(where));
            QVERIFY2(!dark(side.line + side.inward), qPrintable(where));
            const QPoint outside = side.line - side.inward;
            // On a border at the very edge of the window there is no pixel beyond the line, so
            // only the line and its inner neighbour are checked.
            if (image.rect().contains(outside))
                QVERIFY2(!dark(outside), qPrintable(where));
        }
    }
}

// Provides the main function with a QApplication and runs the test slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstReference)
#include "tst_reference.moc"

// What a screen reader gets from the pages, read through Qt's accessibility interface.
#include "app/accessibility.h"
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
#include "support/recordingplatform.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"
#include "windows/reasonswindow.h"
#include "windows/referencepopup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyleOption>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(Page)

class TstAccessibility final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windowsNamedWithTheirRoles_data();
    void windowsNamedWithTheirRoles();
    void pagesTellTheirQuestion_data();
    void pagesTellTheirQuestion();
    void frameKnownWhenAskedAtOnce();
    void resultTextAnnounced();
    void calculatorEscapeBackToPage();
    void pictureButtonsHaveNames_data();
    void pictureButtonsHaveNames();
    void answersGroupedUnderTheirQuestion();
    void resultLabelReadable();
    void calculatorBoxesNamedByTheirLabels();
    void popupsByKeyboard_data();
    void popupsByKeyboard();
    void calculatorByKeyboard();
};

namespace {
// The caption of the check box that a sub-option belongs to; empty for other answers.
QString subOptionBox(const QAbstractButton *answer)
{
    const QString group = answer->objectName().section(QLatin1Char('('), 0, 0);
    if (group == QStringLiteral("OptInsuline"))
        return QStringLiteral("diabète");
    if (group == QStringLiteral("OptNierlijden"))
        return QStringLiteral("insuffisance rénale");
    if (group == QStringLiteral("OptLonglijden"))
        return QStringLiteral("insuffisance pulmonaire");
    return {};
}

QString accessibleText(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(what) : QStringLiteral("<no interface>");
}
} // namespace

void TstAccessibility::initTestCase()
{
    installAccessibility();
    setDoubleClickInterval();
}

using Opener = std::function<QWidget *(Registry &)>;

void TstAccessibility::windowsNamedWithTheirRoles_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    const QString caption = QStringLiteral("Examens préopératifs");
    const auto pageOpener = [](auto get) {
        return Opener([get](Registry &pages) -> QWidget * { return &(pages.*get)(); });
    };
    const auto popup = [](auto openWith, auto get) {
        return Opener([openWith, get](Registry &pages) -> QWidget * {
            QWidget &page = (pages.*get)();
            QWidget *const window = openWith(pages.activation(), page);
            static_cast<ReferencePopup *>(window)->showFor(page);
            return window;
        });
    };
    const int window = QAccessible::Window, dialog = QAccessible::Dialog;
    // A question page is named by its number and its question, which a screen reader says
    // as the page opens; the result page by the program.
    const auto questionPage = [&](const char *tag, auto get, const char *name) {
        QTest::newRow(tag) << pageOpener(get) << QString::fromUtf8(name) << window;
    };
    // clang-format off
    questionPage("1 age", &Registry::leeftijd, "Question 1 : Age?");
    questionPage("2 surgery", &Registry::heelkunde, "Question 2 : Quelle chirurgie?");
    questionPage("3 ASA", &Registry::asa, "Question 3 : Quelle classification ASA?");
    questionPage("4 obesity", &Registry::obees, "Question 4 : Le patient est-il obèse? (BMI > 30)");
    questionPage("5 anaemia", &Registry::anemie, "Question 5 : Y a-t-il un antécédent d'anémie ou une perte de sang récente?");
    questionPage("5 comorbidities", &Registry::comorbiditeit, "Question 5 : Quelles comorbidités chez ce patient?");
    questionPage("6 medications", &Registry::geneesmiddelen, "Question 6 : Quels sont les médicaments pris par ce patient?");
    questionPage("7 anaesthesia", &Registry::anesthesie, "Question 7 : Quelle anesthésie?");
    QTest::newRow("result") << pageOpener(&Registry::onderzoeken) << caption << window;
    QTest::newRow("calculator") << Opener([](Registry &pages) -> QWidget * {
        pages.obees().showPage();
        QTest::mouseClick(pages.obees().CmdCalc, Qt::LeftButton);
        return openWindow<FrmCalc>();
    }) << QStringLiteral("Calculateur BMI") << window;
    // Their caption "Form1" is never shown and means nothing to a listener.
    QTest::newRow("surgery popup") << popup([](ActivationTracker &activation, QWidget &page) { return new FrmHeelkundeInfo(activation, page); }, &Registry::heelkunde) << QStringLiteral("Degrés de chirurgie") << dialog;
    QTest::newRow("surgery list") << popup([](ActivationTracker &activation, QWidget &page) { return new FrmHeelkundeUitgebreid(activation, page); }, &Registry::heelkunde) << QStringLiteral("Exemples détaillés des degrés de chirurgie") << dialog;
    QTest::newRow("ASA popup") << popup([](ActivationTracker &activation, QWidget &page) { return new FrmAsaInfo(activation, page); }, &Registry::asa) << QStringLiteral("Classes ASA") << dialog;
    QTest::newRow("ASA table") << popup([](ActivationTracker &activation, QWidget &page) { return new FrmAsaUitgebreid(activation, page); }, &Registry::asa) << QStringLiteral("Exemples des classes ASA 2 et 3") << dialog;
    QTest::newRow("reasons window") << Opener([](Registry &pages) -> QWidget * {
        auto *const reasons =
            new ReasonsWindow(pages.activation(), pages.onderzoeken(), QStringLiteral("- un ECG"));
        reasons->showForPage();
        return reasons;
    }) << QStringLiteral("Pourquoi ?") << dialog;
    // clang-format on
}

// Every window has a name and the role of a window or a dialog (not Qt's "filler"), and
// every button in it a name that says what it does.
void TstAccessibility::windowsNamedWithTheirRoles()
{
    QFETCH(Opener, opener);
    QFETCH(QString, name);
    QFETCH(int, role);
    RecordingPlatform platform;
    Registry pages(platform);
    QWidget *const window = opener(pages);
    QVERIFY(window);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(window);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        const QString buttonName = accessibleText(button, QAccessible::Name);
        QVERIFY2(!buttonName.isEmpty() && buttonName != QStringLiteral("?"),
                 qPrintable(button->objectName()));
    }
    if (qobject_cast<ReferencePopup *>(window))
        window->close();
}

void TstAccessibility::pagesTellTheirQuestion_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("caption");
    // clang-format off
    QTest::newRow("age") << Page::Leeftijd << QStringLiteral("Question 1");
    QTest::newRow("surgery") << Page::Heelkunde << QStringLiteral("Question 2");
    QTest::newRow("ASA") << Page::Asa << QStringLiteral("Question 3");
    QTest::newRow("obesity") << Page::Obees << QStringLiteral("Question 4");
    QTest::newRow("anaemia") << Page::Anemie << QStringLiteral("Question 5");
    QTest::newRow("comorbidities") << Page::Comorbiditeit << QStringLiteral("Question 5");
    QTest::newRow("medications") << Page::Geneesmiddelen << QStringLiteral("Question 6");
    QTest::newRow("anaesthesia") << Page::Anesthesie << QStringLiteral("Question 7");
    // clang-format on
}

// The window, which a screen reader speaks as the page opens, is named by the frame's
// caption and the page's question; the frame, which shows the number alone, holds the
// controls and is passed over, so that the number is not said twice.
void TstAccessibility::pagesTellTheirQuestion()
{
    QFETCH(Page, page);
    QFETCH(QString, caption);
    RecordingPlatform platform;
    Registry pages(platform);
    PageFrame &frame = pages.page(page);
    frame.showPage();
    QTRY_COMPARE(QApplication::activeWindow(), &frame);
    QCOMPARE(accessibleText(&frame, QAccessible::Name),
             caption + QStringLiteral(" : ") + frame.Label1->text());
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(frame.Frame1);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Client);
    QCOMPARE(iface->text(QAccessible::Name), QString());
    QCOMPARE(frame.Frame1->title(), caption);
    QCOMPARE(frame.windowTitle(), QStringLiteral("Examens préopératifs"));
    // The focus is in the frame, so a screen reader speaks the window with the focused button.
    QVERIFY(frame.Frame1->isAncestorOf(QApplication::focusWidget()));
}

// A screen reader may ask about a page's frame as soon as it is made, before any page holds
// it: it is the filler all the same.
void TstAccessibility::frameKnownWhenAskedAtOnce()
{
    QWidget window;
    auto *const frame = new PageBox(QStringLiteral("Question 1"), &window);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(frame);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Client);
}

// The result page tells its result: with the button that has the focus when it opens, and
// in the result label.
void TstAccessibility::resultTextAnnounced()
{
    RecordingPlatform platform;
    Registry pages(platform);
    pages.leeftijd().showPage();
    choose(pages.leeftijd().OptLeeftijd, 4); // > 70
    next(pages.leeftijd());
    choose(pages.heelkunde().OptHeelkunde, 3); // majeure
    next(pages.heelkunde());
    choose(pages.asa().OptAsa, 0); // ASA 1
    next(pages.asa());
    choose(pages.obees().OptObees, 0); // non
    next(pages.obees());
    choose(pages.anemie().OptAnemie, 0); // non
    next(pages.anemie());
    FrmOnderzoeken &result = pages.onderzoeken();
    expectActive(result);
    const QString lines =
        QStringLiteral("- faire une fonction rénale, K+ et ECG\r\n- faire un Cofo");
    QCOMPARE(QApplication::focusWidget(), result.CmdStart);
    QStyleOption option; // drawn as focused at once, before any Tab
    option.initFrom(result.CmdStart);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    QVERIFY2(accessibleText(result.CmdStart, QAccessible::Description).contains(lines),
             qPrintable(accessibleText(result.CmdStart, QAccessible::Description)));
    QCOMPARE(accessibleText(result.CmdStart, QAccessible::Name), QStringLiteral("DEBUT"));

    // The result is there for a screen reader's review of the window, as static text.
    QAccessibleInterface *const label =
        QAccessible::queryAccessibleInterface(result.LblOnderzoeken);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QVERIFY(label->text(QAccessible::Name).contains(lines));
    QVERIFY(!label->state().invisible);
    // The buttons keep their Tab order: the print button, then "DEBUT" again.
    pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), result.CmdPrint);
    pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), result.CmdStart);
}

// Escape closes the calculator and gives the focus back to its page, without the window
// manager.
void TstAccessibility::calculatorEscapeBackToPage()
{
    RecordingPlatform platform;
    Registry pages(platform);
    FrmObees &page = pages.obees();
    page.showPage();
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    QTest::mouseClick(page.CmdCalc, Qt::LeftButton);
    FrmCalc *calculator = nullptr;
    QTRY_VERIFY((calculator = openWindow<FrmCalc>()));
    QTRY_COMPARE(QApplication::activeWindow(), calculator);
    QTest::keyClicks(calculator->TxtGewicht, QStringLiteral("70"));
    pressOnFocus(Qt::Key_Escape);
    QTRY_VERIFY(!openWindow<FrmCalc>());
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &page);
}

void TstAccessibility::pictureButtonsHaveNames_data()
{
    QTest::addColumn<int>("page"); // 2, 3, 4 or 8 for the result page
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("next") << 4 << QStringLiteral("CmdVolgende") << QStringLiteral("Suivant");
    QTest::newRow("previous") << 4 << QStringLiteral("CmdVorige") << QStringLiteral("Précédent");
    QTest::newRow("calculator") << 4 << QStringLiteral("CmdCalc") << QStringLiteral("Calculateur BMI");
    QTest::newRow("print") << 8 << QStringLiteral("CmdPrint") << QStringLiteral("Imprimer");
    // The "?" buttons say what help they open, not "?".
    QTest::newRow("surgery help") << 2 << QStringLiteral("CmdInfo") << QStringLiteral("Aide : degrés de chirurgie");
    QTest::newRow("ASA help") << 3 << QStringLiteral("CmdInfo") << QStringLiteral("Aide : classes ASA");
    // clang-format on
}

void TstAccessibility::pictureButtonsHaveNames()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, name);
    RecordingPlatform platform;
    Registry pages(platform);
    QWidget *const window = page == 2 ? static_cast<QWidget *>(&pages.heelkunde())
        : page == 3                   ? static_cast<QWidget *>(&pages.asa())
        : page == 8                   ? static_cast<QWidget *>(&pages.onderzoeken())
                                      : static_cast<QWidget *>(&pages.obees());
    auto *const widget = window->findChild<QAbstractButton *>(button);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->actionInterface()); // can be pressed
}

// Each answer is said by its caption and state alone; its group, said once as the focus
// enters it, is named by the page's question, or for a sub-option by the box it ticks, and
// holds that group's answers alone, so a screen reader can tell the answer's place in it.
// No answer is labelled by the page's frame, which a screen reader would say with each.
void TstAccessibility::answersGroupedUnderTheirQuestion()
{
    RecordingPlatform platform;
    Registry pages(platform);
    const QList<PageFrame *> questionPages{
        &pages.leeftijd(),       &pages.heelkunde(), &pages.asa(),
        &pages.obees(),          &pages.anemie(),    &pages.comorbiditeit(),
        &pages.geneesmiddelen(), &pages.anesthesie()};
    for (PageFrame *page : questionPages) {
        const auto answers = page->findChildren<QAbstractButton *>();
        int grouped = 0;
        for (QAbstractButton *answer : answers) {
            if (!answer->isCheckable())
                continue;
            QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(answer);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), answer->text());
            QCOMPARE(iface->text(QAccessible::Description), QString());
            QVERIFY2(iface->relations(QAccessible::Label).isEmpty(), qPrintable(answer->text()));

            const QString box = subOptionBox(answer);
            const QString question = box.isEmpty()
                ? page->Label1->text()
                : QStringLiteral("coche la case « %1 »").arg(box);
            QAccessibleInterface *const group = iface->parent();
            QVERIFY(group);
            QCOMPARE(group->role(), QAccessible::Grouping);
            QCOMPARE(group->text(QAccessible::Name), question);
            const int members = answer->group() ? int(answer->group()->buttons().size())
                                                : int(page->findChildren<QCheckBox *>().size());
            QCOMPARE(group->childCount(), members);
            for (int i = 0; i < group->childCount(); ++i) {
                QAccessibleInterface *const member = group->child(i);
                QCOMPARE(member->role(), iface->role());
                QVERIFY(member->state().checkable);
            }
            ++grouped;
        }
        QVERIFY2(grouped >= 2, qPrintable(page->Label1->text()));
    }
}

void TstAccessibility::resultLabelReadable()
{
    RecordingPlatform platform;
    Registry pages(platform);
    FrmOnderzoeken &result = pages.onderzoeken();
    result.LblOnderzoeken->setText(QStringLiteral("\r\n- faire un Cofo"));
    QVERIFY(accessibleText(result.LblOnderzoeken, QAccessible::Name)
                .contains(QStringLiteral("- faire un Cofo")));
    QCOMPARE(accessibleText(result.Label1, QAccessible::Name),
             QStringLiteral("Management recommandé:"));
}

void TstAccessibility::calculatorBoxesNamedByTheirLabels()
{
    RecordingPlatform platform;
    Registry pages(platform);
    pages.obees().showPage();
    QTest::mouseClick(pages.obees().CmdCalc, Qt::LeftButton);
    FrmCalc *const calculator = openWindow<FrmCalc>();
    QVERIFY(calculator);
    QCOMPARE(accessibleText(calculator->TxtGewicht, QAccessible::Name),
             QStringLiteral("poids en kgs :"));
    QCOMPARE(accessibleText(calculator->TxtLengte, QAccessible::Name),
             QStringLiteral("taille en m :"));
    QCOMPARE(accessibleText(calculator->TxtBMI, QAccessible::Name), QStringLiteral("BMI :"));
    QCOMPARE(accessibleText(calculator->CmdBereken, QAccessible::Name),
             QStringLiteral("calculer BMI"));
}

void TstAccessibility::popupsByKeyboard_data()
{
    QTest::addColumn<int>("page"); // 2 or 3
    QTest::addColumn<int>("tabs"); // from Next to CmdInfo
    // clang-format off
    QTest::newRow("grades of surgery") << 2 << 3;
    QTest::newRow("ASA classes") << 3 << 3;
    // clang-format on
}

void TstAccessibility::popupsByKeyboard()
{
    QFETCH(int, page);
    QFETCH(int, tabs);
    RecordingPlatform platform;
    Registry pages(platform);
    PageFrame &question = page == 2 ? static_cast<PageFrame &>(pages.heelkunde())
                                    : static_cast<PageFrame &>(pages.asa());
    question.showPage();
    QTRY_COMPARE(QApplication::activeWindow(), &question);
    for (int i = 0; i < tabs; ++i)
        pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdInfo"));
    pressOnFocus(Qt::Key_Space);

    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &question);
    QWidget *const info = QApplication::activeWindow();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdUitgebreid"));
    pressOnFocus(Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != info);
    QWidget *const detailed = QApplication::activeWindow();
    QVERIFY(detailed != &question);
    QTest::keyClick(detailed, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &question);
    QTRY_VERIFY(!openWindow<ReferencePopup>()); // both popups gone
}

void TstAccessibility::calculatorByKeyboard()
{
    RecordingPlatform platform;
    Registry pages(platform);
    FrmObees &page = pages.obees();
    page.showPage();
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    for (int i = 0; i < 3; ++i) // Previous, the options, the calculator button
        pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.CmdCalc);
    pressOnFocus(Qt::Key_Return);
    FrmCalc *calculator = nullptr;
    QTRY_VERIFY((calculator = openWindow<FrmCalc>()));
    QTRY_COMPARE(QApplication::activeWindow(), calculator);
    QCOMPARE(QApplication::focusWidget(), calculator->TxtGewicht);
    QTest::keyClicks(calculator->TxtGewicht, QStringLiteral("70"));
    pressOnFocus(Qt::Key_Return); // Enter in a box does not compute
    QVERIFY(calculator->TxtBMI->text().isEmpty());
    pressOnFocus(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.75"));
    pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calculator->CmdBereken);
    pressOnFocus(Qt::Key_Space);
    QCOMPARE(calculator->TxtBMI->text(), QStringLiteral("22.85"));
    calculator->TxtBMI->clear();
    pressOnFocus(Qt::Key_Return); // on the focused button, Enter presses it too
    QTRY_COMPARE(calculator->TxtBMI->text(), QStringLiteral("22.85"));
    pressOnFocus(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calculator->TxtBMI);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"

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
    void resultTextAnnounced();
    void calculatorEscapeBackToPage();
    void pictureButtonsHaveNames_data();
    void pictureButtonsHaveNames();
    void answersDescribedByTheirQuestion();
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
    // clang-format off
    QTest::newRow("1 age") << pageOpener(&Registry::leeftijd) << caption << window;
    QTest::newRow("2 surgery") << pageOpener(&Registry::heelkunde) << caption << window;
    QTest::newRow("3 ASA") << pageOpener(&Registry::asa) << caption << window;
    QTest::newRow("4 obesity") << pageOpener(&Registry::obees) << caption << window;
    QTest::newRow("5 anaemia") << pageOpener(&Registry::anemie) << caption << window;
    QTest::newRow("5 comorbidities") << pageOpener(&Registry::comorbiditeit) << caption << window;
    QTest::newRow("6 medications") << pageOpener(&Registry::geneesmiddelen) << caption << window;
    QTest::newRow("7 anaesthesia") << pageOpener(&Registry::anesthesie) << caption << window;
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
    QTest::addColumn<QString>("name");
    const auto row = [](const char *tag, Page page, const char *caption, const char *name) {
        QTest::newRow(tag) << page << QString::fromUtf8(caption) << QString::fromUtf8(name);
    };
    // clang-format off
    row("age", Page::Leeftijd, "Question 1", "Question 1 : Age?");
    row("surgery", Page::Heelkunde, "Question 2", "Question 2 : Quelle chirurgie?");
    row("ASA", Page::Asa, "Question 3", "Question 3 : Quelle classification ASA?");
    row("obesity", Page::Obees, "Question 4", "Question 4 : Le patient est-il obèse? (BMI > 30)");
    row("anaemia", Page::Anemie, "Question 5", "Question 5 : Y a-t-il un antécédent d'anémie ou une perte de sang récente?");
    row("comorbidities", Page::Comorbiditeit, "Question 5", "Question 5 : Quelles comorbidités chez ce patient?");
    row("medications", Page::Geneesmiddelen, "Question 6", "Question 6 : Quels sont les médicaments pris par ce patient?");
    row("anaesthesia", Page::Anesthesie, "Question 7", "Question 7 : Quelle anesthésie?");
    // clang-format on
}

// The frame, which a screen reader speaks as the page opens, is named by the page's number
// and its question; what it shows is still the number alone.
void TstAccessibility::pagesTellTheirQuestion()
{
    QFETCH(Page, page);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    RecordingPlatform platform;
    Registry pages(platform);
    PageFrame &frame = pages.page(page);
    frame.showPage();
    QTRY_COMPARE(QApplication::activeWindow(), &frame);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(frame.Frame1);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QCOMPARE(frame.Frame1->title(), caption);
    // The focus is in the frame, so a screen reader speaks it with the focused button.
    QVERIFY(frame.Frame1->isAncestorOf(QApplication::focusWidget()));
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

void TstAccessibility::answersDescribedByTheirQuestion()
{
    RecordingPlatform platform;
    Registry pages(platform);
    const QList<PageFrame *> questionPages{&pages.leeftijd(),      &pages.heelkunde(),
                                           &pages.asa(),           &pages.obees(),
                                           &pages.comorbiditeit(), &pages.geneesmiddelen()};
    for (PageFrame *page : questionPages) {
        const auto answers = page->findChildren<QAbstractButton *>();
        int described = 0;
        for (QAbstractButton *answer : answers) {
            if (!answer->isCheckable())
                continue;
            // A sub-option of the comorbidity page is described by the box it ticks, the
            // other answers by the page's question.
            const QString box = subOptionBox(answer);
            const QString description = box.isEmpty()
                ? page->Label1->text()
                : QStringLiteral("coche la case « %1 »").arg(box);
            QCOMPARE(accessibleText(answer, QAccessible::Description), description);
            if (!box.isEmpty()) // their group is named by the box
                QCOMPARE(accessibleText(answer->parentWidget(), QAccessible::Name), box);
            QCOMPARE(accessibleText(answer, QAccessible::Name), answer->text());
            ++described;
        }
        QVERIFY2(described >= 2, qPrintable(page->Label1->text()));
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

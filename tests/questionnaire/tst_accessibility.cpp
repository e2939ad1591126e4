// What a screen reader gets from the pages, read through Qt's accessibility interface.
#include "bmi/frmcalc.h"
#include "questionnaire/frmasa.h"
#include "questionnaire/frmcomorbiditeit.h"
#include "questionnaire/frmgeneesmiddelen.h"
#include "questionnaire/frmheelkunde.h"
#include "questionnaire/frmleeftijd.h"
#include "questionnaire/frmobees.h"
#include "questionnaire/registry.h"
#include "recommendation/frmonderzoeken.h"
#include "reference/referencepopup.h"
#include "support/recordingplatform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTest>

// Checks the pages as a screen reader or a keyboard user meets them: names, descriptions and roles
// through QAccessible, and the popups and calculator worked by key presses. Each test function
// builds its own RecordingPlatform and Registry, the platform first because the registry is built
// on it and must go before it. The keyboard tests wait for a window to be active before they press
// keys, since focus follows activation.
class TstAccessibility final : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
// Looks up the focused widget anew for each key, so a run of Tabs follows the focus as it moves.
// QVERIFY returns from this helper only: without focus the failure is recorded, but the calling
// function goes on.
void press(Qt::Key key)
{
    QWidget *const target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

// Gives the first visible top-level window of the class, or nullptr. Hidden windows are passed
// over, so a popup that is closed but not yet deleted counts as gone.
template <typename Window> Window *openWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *const found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// The caption of the check box that a sub-option belongs to; empty for other answers.
QString subOptionBox(const QAbstractButton *answer)
{
    // The part before the first parenthesis: OptInsuline(1) gives OptInsuline. A name without a
    // parenthesis comes back whole.
    const QString group = answer->objectName().section(QLatin1Char('('), 0, 0);
    if (group == QStringLiteral("OptInsuline"))
        return QStringLiteral("diabète");
    if (group == QStringLiteral("OptNierlijden"))
        return QStringLiteral("insuffisance rénale");
    if (group == QStringLiteral("OptLonglijden"))
        return QStringLiteral("insuffisance pulmonaire");
    return {};
}

// Returns a marker when there is no interface, so that a failed comparison shows the cause. Qt's
// cache owns the interface; callers must not delete it.
QString accessibleText(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(what) : QStringLiteral("<no interface>");
}
} // namespace

void TstAccessibility::pictureButtonsHaveNames_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("next") << QStringLiteral("CmdVolgende") << QStringLiteral("Suivant");
    QTest::newRow("previous") << QStringLiteral("CmdVorige") << QStringLiteral("Précédent");
    QTest::newRow("calculator") << QStringLiteral("CmdCalc") << QStringLiteral("Calculateur BMI");
    QTest::newRow("print") << QStringLiteral("CmdPrint") << QStringLiteral("Imprimer");
}

void TstAccessibility::pictureButtonsHaveNames()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    RecordingPlatform platform;
    Registry pages(platform);
    // Only CmdPrint is looked up on the page from onderzoeken(); a new row for a button that is
    // not on the obees() page needs a case here.
    QWidget *const page = button == QStringLiteral("CmdPrint")
                              ? static_cast<QWidget *>(&pages.onderzoeken())
                              : static_cast<QWidget *>(&pages.obees());
    auto *const widget = page->findChild<QAbstractButton *>(button);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
    // Not null here: without an interface the comparison above has already ended the function,
    // since the marker matches none of the expected names.
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->actionInterface()); // can be pressed
}

void TstAccessibility::answersDescribedByTheirQuestion()
{
    RecordingPlatform platform;
    Registry pages(platform);
    const QList<PageFrame *> questionPages{&pages.leeftijd(), &pages.heelkunde(), &pages.asa(),
                                           &pages.obees(), &pages.comorbiditeit(),
                                           &pages.geneesmiddelen()};
    for (PageFrame *page : questionPages) {
        const auto answers = page->findChildren<QAbstractButton *>();
        // Counts the answers tested, so that a page on which the loop finds nothing checkable
        // cannot pass unnoticed.
        int described = 0;
        for (QAbstractButton *answer : answers) {
            if (!answer->isCheckable())
                continue;
            // A sub-option of the comorbidity page is described by its box, the other
            // answers by the page's question.
            const QString description = subOptionBox(answer).isEmpty() ? page->Label1->text()
                                                                      : subOptionBox(answer);
            QCOMPARE(accessibleText(answer, QAccessible::Description), description);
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
    // Set directly, without answering the questions. The name is searched for the line, not
    // compared whole, so the leading line break does not matter.
    result.LblOnderzoeken->setText(QStringLiteral("\r\n- faire un Cofo"));
    QVERIFY(accessibleText(result.LblOnderzoeken, QAccessible::Name).contains(QStringLiteral("- faire un Cofo")));
    QCOMPARE(accessibleText(result.Label1, QAccessible::Name), QStringLiteral("Management recommandé:"));
}

void TstAccessibility::calculatorBoxesNamedByTheirLabels()
{
    RecordingPlatform platform;
    Registry pages(platform);
    pages.obees().toon();
    QTest::mouseClick(pages.obees().CmdCalc, Qt::LeftButton);
    // Looked up once, without a retry: the click must have shown the calculator by the time it
    // returns.
    FrmCalc *const calculator = openWindow<FrmCalc>();
    QVERIFY(calculator);
    QCOMPARE(accessibleText(calculator->TxtGewicht, QAccessible::Name), QStringLiteral("poids en kgs :"));
    QCOMPARE(accessibleText(calculator->TxtLengte, QAccessible::Name), QStringLiteral("taille en m :"));
    QCOMPARE(accessibleText(calculator->TxtBMI, QAccessible::Name), QStringLiteral("BMI :"));
    QCOMPARE(accessibleText(calculator->CmdBereken, QAccessible::Name), QStringLiteral("calculer BMI"));
}

void TstAccessibility::popupsByKeyboard_data()
{
    QTest::addColumn<int>("page"); // 2 or 3
    QTest::addColumn<int>("tabs"); // from Next to CmdInfo
    QTest::newRow("grades of surgery") << 2 << 3;
    QTest::newRow("ASA classes") << 3 << 3;
}

void TstAccessibility::popupsByKeyboard()
{
    QFETCH(int, page);
    QFETCH(int, tabs);
    RecordingPlatform platform;
    Registry pages(platform);
    PageFrame &question = page == 2 ? static_cast<PageFrame &>(pages.heelkunde())
                                    : static_cast<PageFrame &>(pages.asa());
    question.toon();
    // Until the window is active no widget in it has the focus, and press() would have no target.
    QTRY_COMPARE(QApplication::activeWindow(), &question);
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdInfo"));
    press(Qt::Key_Space);

    // Between two windows activeWindow() can be null for a moment; the first condition keeps the
    // wait going until another window is really active.
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != &question);
    QWidget *const info = QApplication::activeWindow();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdUitgebreid"));
    press(Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != info);
    QWidget *const detailed = QApplication::activeWindow();
    // Rules out that Return merely closed the first popup and brought the question back.
    QVERIFY(detailed != &question);
    // Sent to the window itself, not to its focused widget. This one Escape has to close both
    // popups, as the question must be the next active window.
    QTest::keyClick(detailed, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &question);
    QTRY_VERIFY(!openWindow<ReferencePopup>()); // both popups gone
}

void TstAccessibility::calculatorByKeyboard()
{
    RecordingPlatform platform;
    Registry pages(platform);
    FrmObees &page = pages.obees();
    page.toon();
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    for (int i = 0; i < 3; ++i) // Previous, the options, the calculator button
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.CmdCalc);
    press(Qt::Key_Return);
    FrmCalc *calculator = nullptr;
    // The assignment is the condition: it is evaluated again on each retry, and the pointer is set
    // once the calculator is visible.
    QTRY_VERIFY((calculator = openWindow<FrmCalc>()));
    QTRY_COMPARE(QApplication::activeWindow(), calculator);
    QCOMPARE(QApplication::focusWidget(), calculator->TxtGewicht);
    QTest::keyClicks(calculator->TxtGewicht, QStringLiteral("70"));
    press(Qt::Key_Return); // Enter in a box does not compute
    QVERIFY(calculator->TxtBMI->text().isEmpty());
    press(Qt::Key_Tab);
    // Typed into whichever box Tab reached; the BMI checked below shows that it was the one for
    // the length.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.75"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), calculator->CmdBereken);
    press(Qt::Key_Space);
    // 70 / (1.75 * 1.75) is 22.857..., so the expected text has the third decimal cut off, not
    // rounded up to 22.86.
    QCOMPARE(calculator->TxtBMI->text(), QStringLiteral("22.85"));
    // Emptied so that the text compared next can only come from the Enter press, not from the
    // Space before it.
    calculator->TxtBMI->clear();
    press(Qt::Key_Return); // on the focused button, Enter presses it too
    QTRY_COMPARE(calculator->TxtBMI->text(), QStringLiteral("22.85"));
    press(Qt::Key_Tab);
    // The result box stays within reach of Tab, so a keyboard user can get to the computed value.
    QCOMPARE(QApplication::focusWidget(), calculator->TxtBMI);
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"

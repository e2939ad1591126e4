// What the result page offers beyond its label and its two buttons: the recommendation
// copied as plain text, and the reasons of every line, in the pages' own words, as a
// line's tooltip, in the "Pourquoi ?" window and as the result's description.
#include "kit/clipboard.h"
#include "pages/frmanemie.h"
#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmgeneesmiddelen.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/reasons.h"
#include "support/asa23examples.h"
#include "support/bycaption.h"
#include "support/pagedriver.h"
#include "support/registryfixture.h"
#include "windows/reasonswindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <functional>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <future>
#include <thread>
#endif

namespace {

const QString heading = QStringLiteral("Management recommandé:");

// One patient's answers as the pages hold them; on the ASA 1 path only age, surgery,
// obesity and the anaemia answer count.
struct Patient {
    Asa23Example answers;
    Code anemie = codes::non; // the anaemia page's answer
};

Patient asa1Patient(Code leeftijd, Code heelkunde, Code obees, Code anemie)
{
    Patient p;
    p.answers.asa = codes::asa1;
    p.answers.leeftijd = leeftijd;
    p.answers.heelkunde = heelkunde;
    p.answers.obees = obees;
    p.anemie = anemie;
    return p;
}

Patient asa23Patient(const Asa23Example &v)
{
    return {v, codes::non};
}

// A line of the result followed by its reasons, one an indented line, as the tooltip and
// the reasons window show them.
QString withReasons(const QString &line, const QStringList &reasons)
{
    QString text = line;
    for (const QString &reason : reasons)
        text += QStringLiteral("\n    ") + reason;
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Patient)
Q_DECLARE_METATYPE(CopyLasts)

class TstResultReasons final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void reasonsInThePagesWords_data();
    void reasonsInThePagesWords();
    void riskFactorsListedOnce_data();
    void riskFactorsListedOnce();
    void patients_data();
    void copyIsTheShownTextWithLineFeeds_data() { patients_data(); }
    void copyIsTheShownTextWithLineFeeds();
    void reasonsQuoteOnlyCaptionsOfThePages_data() { patients_data(); }
    void reasonsQuoteOnlyCaptionsOfThePages();
    void tooltipIsTheLineUnderThePointer_data();
    void tooltipIsTheLineUnderThePointer();
    void nothingIsCopiedUnlessAsked();
    void menuFromMouseAndKeyboard();
    void copyConfirmedToAScreenReader_data();
    void copyConfirmedToAScreenReader();
    void desktopCopyRefusedWhileTheClipboardIsHeld();
    void reasonsWindowOpensAndGoesAway();
    void answersOfThePatient_data();
    void answersOfThePatient();

private:
    FrmOnderzoeken &showResult(const Patient &patient,
                               const std::function<void()> &clickAnswers = {});
    void clickCaptions(PageFrame &page, const QStringList &captions);
};

void TstResultReasons::init()
{
    setDoubleClickInterval(0);
    startPages();
}

void TstResultReasons::cleanup()
{
    endPages();
}

// The answers written into the pages' fields, then those that `clickAnswers` clicks, then the
// result page shown and active.
FrmOnderzoeken &TstResultReasons::showResult(const Patient &patient,
                                             const std::function<void()> &clickAnswers)
{
    const Asa23Example &v = patient.answers;
    pages().leeftijd().leeftijd = v.leeftijd;
    pages().heelkunde().heelkunde = v.heelkunde;
    pages().asa().asa = v.asa;
    pages().obees().obees = v.obees;
    pages().anemie().anemie = patient.anemie;
    pages().anesthesie().anesthesie = v.anesthesie;
    for (const auto &[name, field] : comorbidityFields)
        pages().comorbiditeit().*field = v.comorbiditeit.contains(name);
    for (const auto &[name, field] : medicationFields)
        pages().geneesmiddelen().*field = v.geneesmiddelen.contains(name);
    if (clickAnswers)
        clickAnswers();
    FrmOnderzoeken &result = pages().onderzoeken();
    result.showPage();
    expectActive(result);
    return result;
}

// On `page` shown, each of `captions` clicked in turn, as the clinician clicks them.
void TstResultReasons::clickCaptions(PageFrame &page, const QStringList &captions)
{
    page.showPage();
    expectActive(page);
    for (const QString &caption : captions)
        CLICK_CAPTION(page, caption);
    page.hide();
}

void TstResultReasons::reasonsInThePagesWords_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("reasons"); // as the reasons window gives them
    QTest::addColumn<QStringList>("tooltip"); // where the line's tooltip gives others

    using namespace codes;
    using namespace item;
    const auto patient = [](Code asa, Code leeftijd, Code heelkunde, QStringList comorbiditeit,
                            Code anesthesie = generale) {
        Asa23Example v;
        v.asa = asa;
        v.leeftijd = leeftijd;
        v.heelkunde = heelkunde;
        v.comorbiditeit = comorbiditeit;
        v.anesthesie = anesthesie;
        return asa23Patient(v);
    };
    const QStringList same;
    // clang-format off
    QTest::newRow("ECG from the age band and hypertension") << patient(asa2, leeftijd61_70, mineure, {"hypertensie"}) << ecg << QStringList{"Age : « 61 - 70 »", "« hypertension sévère »"} << same;
    // The window lists the risk factors once, above the lines; a tooltip, alone, lists them.
    QTest::newRow("first grade: one risk factor") << patient(asa2, leeftijdOver70, mineure, {}) << bb1 << QStringList{"1 facteur de risque cardiaque (voir plus haut)"} << QStringList{"1 facteur de risque cardiaque :", "    facteur de risque 1 sur 1 : Age : « > 70 »"};
    QTest::newRow("second grade: three risk factors") << patient(asa2, leeftijdOver70, majeure, {"hartlijden", "tia_cva"}) << bb2 << QStringList{"3 facteurs de risque cardiaque (voir plus haut)"} << QStringList{"3 facteurs de risque cardiaque :", "    facteur de risque 1 sur 3 : Age : « > 70 »", "    facteur de risque 2 sur 3 : « cardiopathie ischémique »", "    facteur de risque 3 sur 3 : « antécédent AIT/AVC »"};
    QTest::newRow("renal from major surgery with risk factors") << patient(asa2, leeftijd16_50, majeure, {"hartlijden", "diabetes", "insulinedependent"}) << renal << QStringList{"Chirurgie : « majeure » et 2 facteurs de risque cardiaque (voir plus haut)", "« diabète » et Chirurgie : « majeure »"} << QStringList{"Chirurgie : « majeure » et 2 facteurs de risque cardiaque :", "    facteur de risque 1 sur 2 : « cardiopathie ischémique »", "    facteur de risque 2 sur 2 : « insulino dépendant »", "« diabète » et Chirurgie : « majeure »"};
    QTest::newRow("coagulation: renal, ASA 3, intermediate") << patient(asa3, leeftijd16_50, intermediaire, {"nierlijden"}) << hemostase << QStringList{"« insuffisance rénale », « ASA 3 » et Chirurgie : « intermédiaire »"} << same;
    QTest::newRow("coagulation: renal, anaesthesia not known") << patient(asa2, leeftijd16_50, mineure, {"nierlijden"}, nonConnue) << hemostase << QStringList{"« insuffisance rénale » et Anesthésie : « non connue »"} << same;
    QTest::newRow("lung function from the severe sub-option") << patient(asa2, leeftijd16_50, mineure, {"longlijden", "ernstig"}) << long_ << QStringList{"« insuffisance pulmonaire » et « sévère (ASA 3) »"} << same;
    QTest::newRow("coagulation: liver disease, locoregional") << patient(asa2, leeftijd16_50, mineure, {"leverziekte"}, locoregionale) << hemostase << QStringList{"« maladie hépatique ou éthylisme » et Anesthésie : « locorégionale »"} << same;
    QTest::newRow("ASA 2: nothing applies") << patient(asa2, leeftijd16_50, mineure, {}) << none << QStringList{"aucune réponse n'appelle d'examen"} << same;
    QTest::newRow("ASA 1: a yes with its question") << asa1Patient(leeftijd16_50, mineure, oui, oui) << glycemie << QStringList{"Le patient est-il obèse? (BMI > 30) « oui »"} << same;
    QTest::newRow("ASA 1: blood count from the anaemia answer and major surgery") << asa1Patient(leeftijd16_50, majeure, non, oui) << cofo << QStringList{"Y a-t-il un antécédent d'anémie ou une perte de sang récente? « oui »", "Chirurgie : « majeure »"} << same;
    QTest::newRow("ASA 1: the ECG line with its two blanks") << asa1Patient(leeftijd51_60, mineure, non, non) << QStringLiteral("- faire  un ECG") << QStringList{"Age : « 51 - 60 »"} << same;
    QTest::newRow("ASA 1: nothing applies") << asa1Patient(leeftijd16_50, mineure, non, non) << none << QStringList{"aucune réponse n'appelle d'examen"} << same;
    // clang-format on
}

// The reasons of one line, as the reasons window and its tooltip give them.
void TstResultReasons::reasonsInThePagesWords()
{
    QFETCH(Patient, patient);
    QFETCH(QString, line);
    QFETCH(QStringList, reasons);
    QFETCH(QStringList, tooltip);

    FrmOnderzoeken &result = showResult(patient);
    QStringList lines = result.onderzoeken.split(QStringLiteral("\r\n"));
    lines.removeFirst();
    const int index = int(lines.indexOf(line));
    QVERIFY2(index >= 0, qPrintable(result.onderzoeken));
    QCOMPARE(result.reasonsOfLine(index), withReasons(line, tooltip.isEmpty() ? reasons : tooltip));
    const QString description = result.LblOnderzoeken->accessibleDescription();
    QVERIFY2(description.contains(withReasons(line, reasons) + u'\n')
                 || description.endsWith(withReasons(line, reasons)),
             qPrintable(description));
}

void TstResultReasons::riskFactorsListedOnce_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<QStringList>("riskFactors"); // as the reasons start with them
    using namespace codes;
    Asa23Example young; // no risk factor
    // clang-format off
    QTest::newRow("ASA 2, none") << asa23Patient(young) << QStringList{};
    QTest::newRow("ASA 1 over 70: its rules count none") << asa1Patient(leeftijdOver70, majeure, non, non) << QStringList{};
    QTest::newRow("ten lines: four, counted on three lines") << asa23Patient(tenLines()) << QStringList{"Le patient a 4 facteurs de risque cardiaque :", "    facteur de risque 1 sur 4 : Age : « > 70 »", "    facteur de risque 2 sur 4 : « cardiopathie ischémique »", "    facteur de risque 3 sur 4 : « décompensation cardiaque »", "    facteur de risque 4 sur 4 : « antécédent AIT/AVC »"};
    // clang-format on
}

// The patient's cardiac risk factors are listed once, each saying which of how many it is
// (a screen reader does not speak the indentation), before the lines, which refer to them.
void TstResultReasons::riskFactorsListedOnce()
{
    QFETCH(Patient, patient);
    QFETCH(QStringList, riskFactors);
    FrmOnderzoeken &result = showResult(patient);
    const QString reasons = result.LblOnderzoeken->accessibleDescription();
    if (riskFactors.isEmpty()) {
        QVERIFY2(!reasons.contains(QStringLiteral("facteur")), qPrintable(reasons));
        return;
    }
    QVERIFY2(reasons.startsWith(riskFactors.join(u'\n') + QStringLiteral("\n\n- ")),
             qPrintable(reasons));
    const QString rest = reasons.sliced(riskFactors.join(u'\n').size());
    const QRegularExpression counted(QStringLiteral("\\d+ facteurs? de risque cardiaque(.*)$"),
                                     QRegularExpression::MultilineOption);
    int referrals = 0;
    for (const QRegularExpressionMatch &match : counted.globalMatch(rest)) {
        QCOMPARE(match.captured(1), QStringLiteral(" (voir plus haut)"));
        ++referrals;
    }
    QCOMPARE(referrals, 3); // the ECG, chest X-ray and beta-blocker lines
    QVERIFY(!rest.contains(QStringLiteral("facteur de risque 1 sur")));
}

// The worked examples of both rule sets.
static QList<std::pair<QByteArray, Patient>> workedExamples()
{
    using namespace codes;
    // clang-format off
    QList<std::pair<QByteArray, Patient>> examples = {
        {"ASA 1: nothing", asa1Patient(leeftijd16_50, mineure, non, non)},
        {"ASA 1: 51-60, obese, anaemia, urogenital", asa1Patient(leeftijd51_60, urogenitale, oui, oui)},
        {"ASA 1: over 70, major", asa1Patient(leeftijdOver70, majeure, non, non)},
    };
    // clang-format on
    for (const Asa23Example &v : asa23Examples())
        examples.append({v.name, asa23Patient(v)});
    examples.append({tenLines().name, asa23Patient(tenLines())});
    return examples;
}

void TstResultReasons::patients_data()
{
    QTest::addColumn<Patient>("patient");
    // clang-format off
    for (const auto &[name, patient] : workedExamples())
        QTest::newRow(name.constData()) << patient;
    // clang-format on
}

void TstResultReasons::tooltipIsTheLineUnderThePointer_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<double>("points"); // the label's type, when not its own
    // clang-format off
    for (const auto &[name, patient] : workedExamples())
        QTest::newRow(name.constData()) << patient << 0.0;
    // Where the faces make the longest lines wider than the label, as they are meant to be.
    QTest::newRow("ten lines in larger type: long lines wrap") << asa23Patient(tenLines()) << 13.0;
    // clang-format on
}

// Ctrl+C on the page, Ctrl+C with the focus in the result's text, and "Copier" all put
// the heading and the lines shown on the clipboard, one a line, with line feeds.
void TstResultReasons::copyIsTheShownTextWithLineFeeds()
{
    QFETCH(Patient, patient);
    FrmOnderzoeken &result = showResult(patient);
    const QString expected = heading
        + QString(result.LblOnderzoeken->text())
              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QVERIFY(!expected.contains(u'\r'));
    QClipboard *const clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    QTest::keyClick(result.CmdStart, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), expected);

    clipboard->clear();
    result.LblOnderzoeken->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(result.LblOnderzoeken->hasFocus());
    QTest::keyClick(result.LblOnderzoeken, Qt::Key_Right, Qt::ShiftModifier); // a selection
    QTest::keyClick(result.LblOnderzoeken, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), expected);

    clipboard->clear();
    result.resultMenu()->actions().at(0)->trigger();
    QCOMPARE(clipboard->text(), expected);
}

// Every quoted name in the reasons is the caption of an option or box of a page, and so is
// the question that comes with a yes.
void TstResultReasons::reasonsQuoteOnlyCaptionsOfThePages()
{
    QFETCH(Patient, patient);
    FrmOnderzoeken &result = showResult(patient);
    QSet<QString> captions;
    for (PageFrame *page : std::initializer_list<PageFrame *>{
             &pages().leeftijd(), &pages().heelkunde(), &pages().asa(), &pages().obees(),
             &pages().anemie(), &pages().comorbiditeit(), &pages().geneesmiddelen(),
             &pages().anesthesie()}) {
        for (const QAbstractButton *button : page->findChildren<QAbstractButton *>())
            captions << button->text();
    }
    const QString reasons = result.LblOnderzoeken->accessibleDescription();
    const QRegularExpression quote(QStringLiteral("« (.*?) »"));
    for (const QRegularExpressionMatch &match : quote.globalMatch(reasons))
        QVERIFY2(captions.contains(match.captured(1)), qPrintable(match.captured(1)));
    const QRegularExpression yes(QStringLiteral("^ *(.*\\?.*) « oui »$"),
                                 QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : yes.globalMatch(reasons)) {
        const QString question = match.captured(1);
        QVERIFY2(question == pages().obees().Label1->text()
                     || question == pages().anemie().Label1->text(),
                 qPrintable(question));
    }
}

// Each line's area lies where the label draws that line: every run of drawn rows of the
// label falls within one line's area, and each line's area holds drawn rows. Resting on a
// line shows its reasons; on the empty first line or below the last, nothing.
void TstResultReasons::tooltipIsTheLineUnderThePointer()
{
    QFETCH(Patient, patient);
    QFETCH(double, points);
    FrmOnderzoeken &result = showResult(patient);
    QLabel &label = *result.LblOnderzoeken;
    if (points > 0) {
        QFont font = label.font();
        font.setPointSizeF(points);
        label.setFont(font);
        QVERIFY(QFontMetrics(font).horizontalAdvance(item::bb2) > label.width());
    }
    const QImage image = label.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    const auto drawn = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
        return false;
    };
    QStringList lines = result.onderzoeken.split(QStringLiteral("\r\n"));
    lines.removeFirst();
    QList<int> drawnRows(lines.size(), 0);
    int runLine = -2;
    for (int y = 0; y < image.height(); ++y) {
        const int line = result.lineAt(QPoint(label.width() / 2, y));
        if (!drawn(y)) {
            runLine = -2;
            continue;
        }
        QVERIFY2(line >= 0, qPrintable(QStringLiteral("row %1").arg(y)));
        if (runLine != -2)
            QCOMPARE(line, runLine); // a run of drawn rows never straddles two lines
        runLine = line;
        ++drawnRows[line];
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(drawnRows[i] > 0, qPrintable(lines[i]));
        QRect area;
        QCOMPARE(result.lineAt(QPoint(5, 0), &area), -1);
        int y = 0;
        while (result.lineAt(QPoint(5, y), &area) != int(i))
            ++y;
        QHelpEvent help(QEvent::ToolTip, QPoint(5, y), label.mapToGlobal(QPoint(5, y)));
        QApplication::sendEvent(&label, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), result.reasonsOfLine(int(i)));
        QVERIFY(QToolTip::text().startsWith(lines[i] + u'\n'));
    }
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    const QPoint below(5, label.height() - 1);
    QHelpEvent help(QEvent::ToolTip, below, label.mapToGlobal(below));
    QApplication::sendEvent(&label, &help);
    QVERIFY(!QToolTip::isVisible());
}

// Showing the page, its tooltip, its menu and its reasons window leave the clipboard as it
// was; the label, "DEBUT"'s description and the page's tab chain are those of before.
void TstResultReasons::nothingIsCopiedUnlessAsked()
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("the user's own"));
    FrmOnderzoeken &result = showResult(asa23Patient(tenLines()));
    QLabel &label = *result.LblOnderzoeken;
    QHelpEvent help(QEvent::ToolTip, QPoint(5, label.height() / 3),
                    label.mapToGlobal(QPoint(5, label.height() / 3)));
    QApplication::sendEvent(&label, &help);
    QTest::keyClick(result.CmdStart, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(result.resultMenu()->isVisible());
    result.resultMenu()->actions().at(1)->trigger();
    QTRY_VERIFY(result.reasonsWindow());
    QTest::keyClick(result.reasonsWindow()->text(), Qt::Key_Escape);
    QTRY_VERIFY(!result.reasonsWindow());
    QCOMPARE(clipboard->text(), QStringLiteral("the user's own"));

    QCOMPARE(label.text(), result.onderzoeken);
    QCOMPARE(result.CmdStart->accessibleDescription(), result.onderzoeken);
    QCOMPARE(label.focusPolicy(), Qt::ClickFocus);
    QCOMPARE(result.CmdStart->nextInFocusChain(), result.CmdPrint);
}

// The menu opens on a right click on the result, and from the keyboard wherever the focus
// is on the page: Shift+F10, the menu key, and the platform's own keyboard menu event.
void TstResultReasons::menuFromMouseAndKeyboard()
{
    FrmOnderzoeken &result = showResult(asa23Patient(tenLines()));
    QMenu &menu = *result.resultMenu();
    QCOMPARE(menu.actions().size(), 2);
    QCOMPARE(menu.actions().at(0)->text(), QStringLiteral("Copier"));
    QCOMPARE(menu.actions().at(0)->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("Pourquoi ?"));

    const auto closeMenu = [&menu] {
        QTest::keyClick(&menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu.isVisible());
    };
    QLabel &label = *result.LblOnderzoeken;
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 40),
                                 label.mapToGlobal(QPoint(20, 40)));
    QApplication::sendEvent(&label, &rightClick);
    QTRY_VERIFY(menu.isVisible());
    QCOMPARE(menu.activeAction(), nullptr); // the pointer selects what it rests on
    closeMenu();

    // Opened by the keys, "Copier" is selected at once, for a screen reader to speak.
    const auto openedWithCopySelected = [&menu, &closeMenu] {
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(menu.activeAction(), menu.actions().at(0));
        closeMenu();
    };
    for (QWidget *focus :
         {static_cast<QWidget *>(result.CmdStart), static_cast<QWidget *>(result.CmdPrint)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        openedWithCopySelected();
        QTest::keyClick(focus, Qt::Key_Menu);
        openedWithCopySelected();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(2, 2),
                              focus->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(focus, &key);
        openedWithCopySelected();
    }
}

void TstResultReasons::copyConfirmedToAScreenReader_data()
{
    QTest::addColumn<CopyLasts>("lasts");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("kept once the program has ended")
        << CopyLasts::BeyondTheProgram
        << QStringLiteral("Recommandation copiée dans le presse-papiers") << QString();
    QTest::newRow("nothing keeps it once the program has ended")
        << CopyLasts::WhileTheProgramRuns
        << QStringLiteral("Recommandation copiée dans le presse-papiers ; elle y reste tant "
                          "que le programme est ouvert")
        << QString();
    QTest::newRow("the clipboard refused it")
        << CopyLasts::NotAtAll << QString()
        << QStringLiteral("La recommandation n'a pas pu être copiée dans le presse-papiers. "
                          "Réessayez dans un instant.");
}

// Shift+F10 and Enter copy the recommendation, and a notification in the page tells a
// screen reader so, again at each copy, and how long the copy lasts where it ends with the
// program; a copy the clipboard refused is said in a prompt, seen and heard, and claimed by
// no notification.
void TstResultReasons::copyConfirmedToAScreenReader()
{
    QFETCH(CopyLasts, lasts);
    QFETCH(QString, confirmation);
    QFETCH(QString, prompt);
    m_platform.copyLasts = lasts;
    FrmOnderzoeken &result = showResult(asa23Patient(tenLines()));
    QObject *const notice = result.findChild<QObject *>(QStringLiteral("SpokenNotice"));
    QVERIFY(notice);
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QCOMPARE(iface->parent()->object(), &result);
    QCOMPARE(iface->text(QAccessible::Name), QString()); // nothing told before a copy
    QGuiApplication::clipboard()->clear();
    m_platform.messages.clear();

    QTest::keyClick(result.CmdStart, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(result.resultMenu()->isVisible());
    QTest::keyClick(result.resultMenu(), Qt::Key_Return);
    QTRY_VERIFY(!result.resultMenu()->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             prompt.isEmpty() ? result.copiedText() : QString());
    QCOMPARE(iface->text(QAccessible::Name), confirmation);
    QCOMPARE(m_platform.messages.size(), prompt.isEmpty() ? 0 : 1);
    if (!prompt.isEmpty()) {
        QCOMPARE(m_platform.messages.first().caption, QStringLiteral(" "));
        QCOMPARE(m_platform.messages.first().text, prompt);
        QCOMPARE(m_platform.messages.first().buttons, MessageButtons::Ok);
    }
}

#if defined(Q_OS_WIN)
namespace {
// Another program's hold on the clipboard, from its opening until the end of the scope.
class ClipboardHeldOpen {
public:
    ClipboardHeldOpen()
        : m_holder([this] {
            const bool opened = OpenClipboard(nullptr);
            m_opened.set_value(opened);
            m_release.get_future().wait();
            if (opened)
                CloseClipboard();
        })
    {
    }
    ~ClipboardHeldOpen()
    {
        m_release.set_value();
        m_holder.join();
    }
    bool opened() { return m_openedOnce.get(); }

private:
    std::promise<bool> m_opened;
    std::future<bool> m_openedOnce = m_opened.get_future();
    std::promise<void> m_release;
    std::thread m_holder;
};
} // namespace
#endif

// The desktop's copy reads back what the clipboard took: a copy goes through and is said to
// last; on Windows, while another program holds the clipboard open, the system refuses it
// (Qt only warns) and does not hold it, and it is said to last not at all; once the hold
// ends it goes through.
void TstResultReasons::desktopCopyRefusedWhileTheClipboardIsHeld()
{
    FrmOnderzoeken &result = showResult(asa23Patient(tenLines()));
    DesktopClipboard clipboard;
    const QString text = result.copiedText();
#if defined(Q_OS_WIN)
    {
        ClipboardHeldOpen held;
        QVERIFY(held.opened());
        QCOMPARE(clipboard.copy(text, result), CopyLasts::NotAtAll);
    }
    QVERIFY(QGuiApplication::clipboard()->text() != text);
#endif
    QVERIFY(clipboard.copy(text, result) != CopyLasts::NotAtAll);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// "Pourquoi ?" from the keyboard opens the reasons window, active, read-only, holding every
// line with its reasons; Escape closes it and gives the page back its focus; so does any
// other window of the program becoming active.
void TstResultReasons::reasonsWindowOpensAndGoesAway()
{
    FrmOnderzoeken &result = showResult(asa23Patient(tenLines()));
    const QString reasons = result.LblOnderzoeken->accessibleDescription();
    QStringList lines = result.onderzoeken.split(QStringLiteral("\r\n"));
    lines.removeFirst();
    const QStringList reasonLines = reasons.split(u'\n');
    for (const QString &line : std::as_const(lines))
        QVERIFY2(reasonLines.contains(line), qPrintable(line)); // each line with its reasons
    QAccessibleInterface *const accessible =
        QAccessible::queryAccessibleInterface(result.LblOnderzoeken);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), reasons);

    const auto openByKeyboard = [&result] {
        QTest::keyClick(result.CmdStart, Qt::Key_F10, Qt::ShiftModifier);
        QMenu &menu = *result.resultMenu();
        QTRY_VERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_Down); // from "Copier", selected as the menu opens
        QCOMPARE(menu.activeAction(), menu.actions().at(1));
        QTest::keyClick(&menu, Qt::Key_Return);
        QTRY_VERIFY(result.reasonsWindow());
        expectActive(*result.reasonsWindow());
    };
    openByKeyboard();
    ReasonsWindow *window = result.reasonsWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Pourquoi ?"));
    // First what the result was computed from, then why.
    QCOMPARE(window->text()->toPlainText(),
             result.answersText() + QStringLiteral("\n\n") + reasons);
    QVERIFY(window->text()->isReadOnly());
    // Read in the face and size of the result itself.
    QCOMPARE(window->text()->font(), result.LblOnderzoeken->font());
    QVERIFY(window->text()->hasFocus());
    QTest::keyClick(window->text(), Qt::Key_Escape);
    QTRY_VERIFY(!result.reasonsWindow());
    expectActive(result);

    openByKeyboard();
    pages().leeftijd().showPage(); // another window of the program becomes the active one
    pages().leeftijd().activateWindow();
    QTRY_VERIFY(!result.reasonsWindow());

    result.activateWindow();
    expectActive(result);
    openByKeyboard();
    reactivate(result); // away and back to the page itself: that, too, puts it away
    QTRY_VERIFY(!result.reasonsWindow());
}

// The answers the result was computed from, a page a line along the patient's path, in the
// pages' own words, as the clinician gave them on the check-box pages: every ticked box,
// whether a rule reads it or not, each with its chosen sub-option, whether that records a
// flag or not; "aucun" for a check-box page left empty.
void TstResultReasons::answersOfThePatient_data()
{
    QTest::addColumn<Patient>("patient");
    QTest::addColumn<QStringList>("comorbidities"); // the captions clicked on page 5, in turn
    QTest::addColumn<QStringList>("medications");   // and on page 6
    QTest::addColumn<QStringList>("answers");
    using namespace codes;

    const QString age = QStringLiteral("Age? « %1 »");
    const QString surgery = QStringLiteral("Quelle chirurgie? « %1 »");
    const QString asa = QStringLiteral("Quelle classification ASA? « %1 »");
    const QString obese = QStringLiteral("Le patient est-il obèse? (BMI > 30) « %1 »");
    const QString comorbidities = QStringLiteral("Quelles comorbidités chez ce patient?%1");
    const QString medications = QStringLiteral("Quels sont les médicaments pris par ce patient?%1");
    const auto each = [](QStringList captions) { // a ticked box a line
        for (QString &caption : captions)
            caption = QStringLiteral("\n    « %1 »").arg(caption);
        return captions.join(QString());
    };
    const QString none = QStringLiteral(" aucun");
    const QString anaesthesia = QStringLiteral("Quelle anesthésie? « %1 »");
    const QStringList nothing;

    const QStringList asa1Answers{
        age.arg(QStringLiteral("61 - 70")), surgery.arg(QStringLiteral("intermédiaire")),
        asa.arg(QStringLiteral("ASA 1")), obese.arg(QStringLiteral("oui")),
        QStringLiteral("Y a-t-il un antécédent d'anémie ou une perte de sang récente? « non »")};
    const Patient asa1 = asa1Patient(leeftijd61_70, intermediaire, oui, non);
    // clang-format off
    QTest::newRow("ASA 1: the anaemia page, and no other page after page 4") << asa1 << nothing << nothing << asa1Answers;
    QTest::newRow("ASA 1: boxes ticked on the other path are no answer of this one") << asa1 << QStringList{QStringLiteral("diabète")} << QStringList{QStringLiteral("beta-bloquants")} << asa1Answers;

    // The seven answers of the ASA 2 and 3 path, not obese; a check-box page's ticked boxes.
    const auto asa23Answers = [&](const QString &leeftijd, const QString &heelkunde,
                                  const QString &asaClass, const QStringList &ticked,
                                  const QStringList &taken, const QString &anesthesie) {
        return QStringList{age.arg(leeftijd),
                           surgery.arg(heelkunde),
                           asa.arg(asaClass),
                           obese.arg(QStringLiteral("non")),
                           comorbidities.arg(ticked.isEmpty() ? none : each(ticked)),
                           medications.arg(taken.isEmpty() ? none : each(taken)),
                           anaesthesia.arg(anesthesie)};
    };

    Asa23Example typical; // the typical run: over 70, major surgery, two heart conditions
    typical.leeftijd = leeftijdOver70;
    typical.heelkunde = majeure;
    const QStringList heartConditions{QStringLiteral("cardiopathie ischémique"),
                                      QStringLiteral("antécédent AIT/AVC")};
    QTest::newRow("ASA 2, no medication") << asa23Patient(typical) << heartConditions << nothing << asa23Answers(QStringLiteral("> 70"), QStringLiteral("majeure"), QStringLiteral("ASA 2"), heartConditions, nothing, QStringLiteral("générale"));

    Asa23Example asa3Patient;
    asa3Patient.asa = asa3;
    asa3Patient.heelkunde = urogenitale;
    asa3Patient.anesthesie = nonConnue;
    const auto asa3Answers = [&](const QStringList &ticked, const QStringList &taken = {}) {
        return asa23Answers(QStringLiteral("16 - 50"),
                            QStringLiteral("urogénitale, prothèse de hanche"),
                            QStringLiteral("ASA 3"), ticked, taken, QStringLiteral("non connue"));
    };
    const QStringList twoMedications{QStringLiteral("diurétiques"), QStringLiteral("digitale")};
    QTest::newRow("ASA 3, sub-options that set a flag, a coupled box with none chosen") << asa23Patient(asa3Patient) << QStringList{QStringLiteral("insulino dépendant"), QStringLiteral("insuffisance rénale"), QStringLiteral("sévère (ASA 3)")} << twoMedications << asa3Answers({QStringLiteral("diabète : insulino dépendant"), QStringLiteral("insuffisance rénale"), QStringLiteral("insuffisance pulmonaire : sévère (ASA 3)")}, twoMedications);
    QTest::newRow("ASA 3, sub-options that set no flag of their own") << asa23Patient(asa3Patient) << QStringList{QStringLiteral("non insulino dépendant"), QStringLiteral("créatinine non connue"), QStringLiteral("BPCO modéré, asthme, syndrome pulmonaire restrictif")} << nothing << asa3Answers({QStringLiteral("diabète : non insulino dépendant"), QStringLiteral("insuffisance rénale : créatinine non connue"), QStringLiteral("insuffisance pulmonaire : BPCO modéré, asthme, syndrome pulmonaire restrictif")});
    QTest::newRow("ASA 3, a creatinine known above 2") << asa23Patient(asa3Patient) << QStringList{QStringLiteral("créatinine connue > 2")} << nothing << asa3Answers({QStringLiteral("insuffisance rénale : créatinine connue > 2")});
    QTest::newRow("ASA 3, the last sub-option chosen is the answer") << asa23Patient(asa3Patient) << QStringList{QStringLiteral("créatinine connue > 2"), QStringLiteral("créatinine connue <= 2")} << nothing << asa3Answers({QStringLiteral("insuffisance rénale : créatinine connue <= 2")});
    QTest::newRow("ASA 3, a coupled box unticked after its sub-option, then ticked again") << asa23Patient(asa3Patient) << QStringList{QStringLiteral("insulino dépendant"), QStringLiteral("diabète"), QStringLiteral("diabète")} << nothing << asa3Answers({QStringLiteral("diabète")});

    Asa23Example plain;
    plain.anesthesie = locoregionale;
    const auto plainAnswers = [&](const QStringList &ticked, const QStringList &taken) {
        return asa23Answers(QStringLiteral("16 - 50"), QStringLiteral("mineure"),
                            QStringLiteral("ASA 2"), ticked, taken,
                            QStringLiteral("locorégionale"));
    };
    const QStringList revascularisation{QStringLiteral("revascularisation")};
    const QStringList betaBlockers{QStringLiteral("beta-bloquants")};
    QTest::newRow("ASA 2, boxes that no rule reads") << asa23Patient(plain) << revascularisation << betaBlockers << plainAnswers(revascularisation, betaBlockers);
    QTest::newRow("ASA 2, both check-box pages left empty") << asa23Patient(plain) << nothing << nothing << plainAnswers(nothing, nothing);
    QTest::newRow("ASA 2, boxes ticked and unticked again") << asa23Patient(plain) << QStringList{QStringLiteral("diabète"), QStringLiteral("diabète")} << (betaBlockers + betaBlockers) << plainAnswers(nothing, nothing);
    // clang-format on
}

void TstResultReasons::answersOfThePatient()
{
    QFETCH(Patient, patient);
    QFETCH(QStringList, comorbidities);
    QFETCH(QStringList, medications);
    QFETCH(QStringList, answers);
    FrmOnderzoeken &result = showResult(patient, [&] {
        clickCaptions(pages().comorbiditeit(), comorbidities);
        clickCaptions(pages().geneesmiddelen(), medications);
    });
    QCOMPARE(result.answersText(), answers.join(u'\n'));
}

QTEST_MAIN(TstResultReasons)
#include "tst_resultreasons.moc"

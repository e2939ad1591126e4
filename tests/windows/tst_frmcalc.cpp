// The calculator window driven through its real widgets, opened from a stand-in page: its
// opening, its layout, the separator it takes from the locale, how it shows a message or a
// result, the limits of its boxes, and its independence from the pages. The arithmetic and
// the checks themselves are the core's, tested as a table there.

#include "kit/platform.h"
#include "kit/twips.h"
#include "support/pagedriver.h"
#include "support/standinpages.h"
#include "windows/frmcalc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

class TstFrmCalc final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromItsPage();
    void window();
    void controls_data();
    void controls();
    void tabOrder();
    void separatorFromLocale_data();
    void separatorFromLocale();
    void compute_data();
    void compute();
    void boxesCutTypingAndWriting();
    void enterDoesNotCompute();
    void independentOfQuestionFlow();
    void endOfProgramTakesCalculator(); // last: it ends the event loop's business

private:
    // Clicks CmdCalc on the stand-in of page 4 and returns the calculator that is then open.
    FrmCalc *clickCalc();
    FrmCalc &openCalculator();
    StandInPage &opener() { return m_pages->standIn(Page::Obees); }

    std::unique_ptr<StandInPages> m_pages;
};

namespace {

QList<FrmCalc *> openCalculators()
{
    QList<FrmCalc *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *const calc = qobject_cast<FrmCalc *>(window))
            found.append(calc);
    }
    return found;
}

void click(QPushButton *button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

void TstFrmCalc::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setDoubleClickInterval(); // the arrows are pressed at once
    m_pages = std::make_unique<StandInPages>();
}

void TstFrmCalc::cleanup()
{
    // An open calculator goes with the page that opened it.
    m_pages.reset();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    QLocale::setDefault(QLocale::system());
}

FrmCalc *TstFrmCalc::clickCalc()
{
    StandInPage &page = opener();
    if (!page.isVisible())
        page.showPage();
    QTest::mouseClick(page.CmdCalc, Qt::LeftButton);
    const QList<FrmCalc *> open = openCalculators();
    return open.size() == 1 ? open.first() : nullptr;
}

FrmCalc &TstFrmCalc::openCalculator()
{
    FrmCalc *const calc = clickCalc();
    Q_ASSERT(calc);
    // A function that returns the window cannot QVERIFY: the failure is recorded all the same.
    if (!QTest::qWaitForWindowActive(calc))
        QTest::qFail("the calculator never became active", __FILE__, __LINE__);
    return *calc;
}

void TstFrmCalc::opensFromItsPage()
{
    QVERIFY(openCalculators().isEmpty());
    const QPointer<FrmCalc> first = clickCalc();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QVERIFY(first->TxtGewicht->text().isEmpty());
    QVERIFY(first->TxtLengte->text().isEmpty());
    QVERIFY(first->TxtBMI->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), first->TxtGewicht);

    // Already open: the same window, texts kept, brought back to the front and active.
    QTest::keyClicks(first->TxtGewicht, "70");
    first->TxtLengte->setText("1.75");
    click(first->CmdBereken);
    QCOMPARE(first->TxtBMI->text(), QStringLiteral("22.85"));
    opener().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &opener());
    QCOMPARE(clickCalc(), first.data());
    QTRY_COMPARE(QApplication::activeWindow(), first.data());
    QCOMPARE(first->TxtGewicht->text(), QStringLiteral("70"));
    QCOMPARE(first->TxtLengte->text(), QStringLiteral("1.75"));
    QCOMPARE(first->TxtBMI->text(), QStringLiteral("22.85"));

    // A minimised calculator comes back too.
    first->showMinimized();
    QCOMPARE(clickCalc(), first.data());
    QVERIFY(!first->isMinimized());

    // Closing discards it; the next opening is fresh.
    QVERIFY(first->close());
    QTRY_VERIFY(!first);
    QCOMPARE(m_pages->recording.endCount, 0); // the program goes on
    FrmCalc *const second = clickCalc();
    QVERIFY(second);
    QVERIFY(QTest::qWaitForWindowActive(second));
    QVERIFY(second->TxtGewicht->text().isEmpty());
    QVERIFY(second->TxtLengte->text().isEmpty());
    QVERIFY(second->TxtBMI->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), second->TxtGewicht);
}

void TstFrmCalc::window()
{
    FrmCalc &calc = openCalculator();
    QCOMPARE(calc.windowTitle(), QStringLiteral("Calculateur BMI"));
    QCOMPARE(calc.size(), twipsSize(5655, 1800));
    QCOMPARE(calc.windowType(), Qt::Window); // an ordinary window with a task-bar entry
    QVERIFY(!calc.parentWidget());           // and no owner
    QVERIFY(calc.testAttribute(Qt::WA_DeleteOnClose));
    const QPoint screenCentre = calc.screen()->availableGeometry().center();
    QVERIFY((calc.geometry().center() - screenCentre).manhattanLength() <= 1);

    // Resizing lays nothing out again.
    const QRect button = calc.CmdBereken->geometry();
    calc.showMaximized();
    QTRY_VERIFY(calc.isMaximized());
    QCOMPARE(calc.CmdBereken->geometry(), button);
}

void TstFrmCalc::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("maxLength"); // 0: not a text box
    QTest::addColumn<int>("alignment");

    const int centred = int(Qt::AlignHCenter | Qt::AlignTop);
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    const auto row = [](const char *name, const QRect &place, const char *text, bool bold,
                        int maxLength, int alignment) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf8(text) << bold
                            << maxLength << alignment;
    };
    // clang-format off
    row("Label1", twipsRect(120, 240, 1695, 255), "poids en kgs :", false, 0, centred);
    row("TxtGewicht", twipsRect(1920, 120, 1455, 375), "", false, 10, right);
    row("Label2", twipsRect(120, 720, 1695, 255), "taille en m :", false, 0, centred);
    row("TxtLengte", twipsRect(1920, 600, 1455, 375), "", false, 10, right);
    row("CmdBereken", twipsRect(4080, 120, 1335, 855), "calculer BMI", true, 0, 0);
    row("Label3", twipsRect(120, 1380, 1695, 255), "BMI :", true, 0, centred);
    row("TxtBMI", twipsRect(1920, 1260, 1455, 375), "", false, 5, right);
    // clang-format on
}

void TstFrmCalc::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(int, maxLength);
    QFETCH(int, alignment);

    FrmCalc &calc = openCalculator();
    QWidget *const control = calc.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(control->property("text").toString(), text);
    QCOMPARE(control->font().pointSizeF(), 9.75);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->font().families().value(0), QStringLiteral("MS Sans Serif"));
    if (auto *const box = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(box->maxLength(), maxLength);
        QCOMPARE(int(box->alignment()), alignment);
        QCOMPARE(box->isReadOnly(), name == QStringLiteral("TxtBMI"));
    } else if (auto *const label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(int(label->alignment()), alignment);
    } else {
        auto *const button = qobject_cast<QPushButton *>(control);
        QVERIFY(button);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TstFrmCalc::tabOrder()
{
    FrmCalc &calc = openCalculator();
    const QList<QWidget *> order{calc.TxtGewicht, calc.TxtLengte, calc.CmdBereken, calc.TxtBMI,
                                 calc.TxtGewicht};
    QCOMPARE(QApplication::focusWidget(), order.first());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.at(i));
    }
}

void TstFrmCalc::separatorFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<uint>("separator");

    // clang-format off
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << uint('.');
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << uint(',');
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << uint(',');
    QTest::newRow("Arabic, Egypt: U+066B") << QLocale(QLocale::Arabic, QLocale::Egypt) << uint(0x066B);
    // Its digits lie beyond 16 bits: the second character is the ".", not half a digit.
    QTest::newRow("Chakma") << QLocale(QLocale::Chakma, QLocale::Bangladesh) << uint('.');
    // clang-format on
}

void TstFrmCalc::separatorFromLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(uint, separator);
    QLocale::setDefault(locale);
    QCOMPARE(uint(FrmCalc::decimalSeparator()), separator);
}

// What the window adds to the computation: the locale's separator handed in, the result
// written, a message shown with the focus on the box it names.
void TstFrmCalc::compute_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("message"); // empty: no message
    QTest::addColumn<QString>("focus");   // the box that has the focus after the message
    QTest::addColumn<QString>("result");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const auto row = [](const char *name, const QLocale &locale, const QString &weight,
                        const QString &height, const QString &message, const QString &focus,
                        const QString &result) {
        QTest::newRow(name) << locale << weight << height << message << focus << result;
    };

    // clang-format off
    row("dot locale", english, "70", "1.75", "", "", "22.85");
    row("comma locale", french, "70", "1,75", "", "", "22,85");
    row("other locale: empty result, no message", arabic, "70", "1.75", "", "", "");
    row("weight's check", english, "", "", "Aucune donnée de poids", "TxtGewicht", "");
    row("height's check", french, "70", "-1,75", "La taille ne peut pas être négative", "TxtLengte", "");
    // clang-format on
}

void TstFrmCalc::compute()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, result);

    QLocale::setDefault(locale);
    FrmCalc &calc = openCalculator();
    calc.TxtGewicht->setText(weight);
    calc.TxtLengte->setText(height);
    calc.TxtBMI->setText(QStringLiteral("99.99")); // a previous result
    QString resultWhileBoxOpen;
    m_pages->recording.onMessage = [&calc, &resultWhileBoxOpen](const MessageRequest &) {
        resultWhileBoxOpen = calc.TxtBMI->text();
    };

    click(calc.CmdBereken);

    QCOMPARE(calc.TxtBMI->text(), result);
    QCOMPARE(calc.TxtGewicht->text(), weight); // the boxes keep what the user typed
    QCOMPARE(calc.TxtLengte->text(), height);
    if (message.isEmpty()) {
        QVERIFY(m_pages->recording.messages.isEmpty());
        return;
    }
    QCOMPARE(m_pages->recording.messages.size(), 1);
    const MessageRequest &box = m_pages->recording.messages.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, QStringLiteral(" "));
    QCOMPARE(box.buttons, MessageButtons::Ok);
    QVERIFY(resultWhileBoxOpen.isEmpty()); // emptied before the checks
    QCOMPARE(QApplication::focusWidget(), calc.findChild<QWidget *>(focus));
    QVERIFY(calc.isVisible());
}

void TstFrmCalc::boxesCutTypingAndWriting()
{
    FrmCalc &calc = openCalculator();
    QTest::keyClicks(calc.TxtGewicht, "12345678901");
    QCOMPARE(calc.TxtGewicht->text(), QStringLiteral("1234567890"));
    calc.TxtLengte->setFocus();
    QTest::keyClicks(calc.TxtLengte, "1.75000000009");
    QCOMPARE(calc.TxtLengte->text(), QStringLiteral("1.75000000"));

    calc.TxtGewicht->setText(QStringLiteral("70"));
    click(calc.CmdBereken);
    QCOMPARE(calc.TxtBMI->text(), QStringLiteral("22.85"));
    calc.TxtBMI->setFocus();
    QTest::keyClicks(calc.TxtBMI, "1");
    QTest::keyClick(calc.TxtBMI, Qt::Key_Backspace);
    QCOMPARE(calc.TxtBMI->text(), QStringLiteral("22.85")); // locked for the user
    QTest::keyClick(calc.TxtBMI, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(calc.TxtBMI->selectedText(), QStringLiteral("22.85")); // but selectable

    calc.TxtBMI->setText(QStringLiteral("22.857142"));
    QCOMPARE(calc.TxtBMI->text(), QStringLiteral("22.85")); // the limit holds for the program too
}

void TstFrmCalc::enterDoesNotCompute()
{
    FrmCalc &calc = openCalculator();
    QTest::keyClicks(calc.TxtGewicht, "70");
    QTest::keyClick(calc.TxtGewicht, Qt::Key_Return);
    calc.TxtLengte->setFocus();
    QTest::keyClicks(calc.TxtLengte, "1.75");
    QTest::keyClick(calc.TxtLengte, Qt::Key_Return);
    QTest::keyClick(calc.TxtLengte, Qt::Key_Enter);
    QVERIFY(calc.TxtBMI->text().isEmpty());
    QVERIFY(m_pages->recording.messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), calc.TxtLengte);
}

void TstFrmCalc::independentOfQuestionFlow()
{
    StandInPage &page = opener();
    page.showPage();
    choose(page.Options, 1);
    QCOMPARE(page.answer, Code(2));

    FrmCalc &calc = openCalculator();
    QTest::keyClicks(calc.TxtGewicht, "70");
    calc.TxtLengte->setText(QStringLiteral("1.75"));
    click(calc.CmdBereken);
    QCOMPARE(page.answer, Code(2)); // the calculator writes no answer

    // Moving between pages leaves the calculator open with its texts.
    click(page.CmdVorige);
    QTRY_VERIFY(!page.isVisible());
    StandInPage &before = m_pages->standIn(Page::Asa);
    QVERIFY(before.isVisible());
    QVERIFY(calc.isVisible());
    QCOMPARE(calc.TxtGewicht->text(), QStringLiteral("70"));
    QCOMPARE(calc.TxtBMI->text(), QStringLiteral("22.85"));
    QCOMPARE(page.answer, Code(2));

    // Closing it ends nothing and leaves the page as it is.
    const QPointer<FrmCalc> closed = &calc;
    QVERIFY(calc.close());
    QTRY_VERIFY(!closed);
    QCOMPARE(m_pages->recording.endCount, 0);
    QVERIFY(before.isVisible());
}

void TstFrmCalc::endOfProgramTakesCalculator()
{
    FrmCalc &calc = openCalculator();
    endApplication();
    QVERIFY(!calc.isVisible());
}

QTEST_MAIN(TstFrmCalc)
#include "tst_frmcalc.moc"

#include "windows/frmcalc.h"

#include "core/bmicomputation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/platform.h"
#include "kit/screen.h"
#include "kit/taborder.h"
#include "kit/twips.h"
#include "windows/spokennotice.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

namespace {

QLabel *label(QWidget *window, const QString &name, const QString &text, const QRect &place)
{
    auto *const label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QLineEdit *textBox(QWidget *window, const QString &name, int maxLength, const QRect &place)
{
    auto *const box = new QLineEdit(window);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setMaxLength(maxLength); // cuts what the program writes as well as what is typed
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QPushButton *button(QWidget *window, const QString &name, const QString &text, const QRect &place)
{
    auto *const button = new QPushButton(text, window);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

} // namespace

FrmCalc::FrmCalc(Platform &platform, QWidget &page)
    : Label1(label(this, QStringLiteral("Label1"), QStringLiteral("poids en kgs :"),
                   twipsRect(120, 240, 1695, 255)))
    , TxtGewicht(textBox(this, QStringLiteral("TxtGewicht"), 10, twipsRect(1920, 120, 1455, 375)))
    , Label2(label(this, QStringLiteral("Label2"), QStringLiteral("taille en m :"),
                   twipsRect(120, 720, 1695, 255)))
    , TxtLengte(textBox(this, QStringLiteral("TxtLengte"), 10, twipsRect(1920, 600, 1455, 375)))
    , CmdBereken(button(this, QStringLiteral("CmdBereken"), QStringLiteral("calculer BMI"),
                        twipsRect(4080, 120, 1335, 855)))
    , Label3(label(this, QStringLiteral("Label3"), QStringLiteral("BMI :"),
                   twipsRect(120, 1380, 1695, 255)))
    , TxtBMI(textBox(this, QStringLiteral("TxtBMI"), int(bmiResultLength),
                     twipsRect(1920, 1260, 1455, 375)))
    , m_platform(platform)
    , m_page(&page)
{
    setWindowTitle(QStringLiteral("Calculateur BMI"));
    resize(twipsSize(5655, 1800));
    setFont(msSansSerif(9.75));

    CmdBereken->setFont(msSansSerif(9.75, true));
    // Enter in a box does not compute.
    CmdBereken->setAutoDefault(false);
    CmdBereken->setDefault(false);
    connect(CmdBereken, &QPushButton::clicked, this, &FrmCalc::cmdBerekenClicked);

    Label3->setFont(msSansSerif(9.75, true));
    TxtBMI->setReadOnly(true); // the user can select its text, not change it

    // Each label names its box for a screen reader.
    Label1->setBuddy(TxtGewicht);
    Label2->setBuddy(TxtLengte);
    Label3->setBuddy(TxtBMI);

    m_resultNotice = new SpokenNotice(*this);

    chainTabOrder({TxtGewicht, TxtLengte, CmdBereken, TxtBMI});
    TxtGewicht->setFocus();
    fitCaptions(*this);
}

void FrmCalc::openFor(QPointer<FrmCalc> &open, QWidget &opener, Platform &platform)
{
    if (open) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        // Wayland lets no program raise or activate its own window (a request at most marks
        // it urgent) nor bring it back from minimised; a window mapped anew comes to the
        // front. Its texts stay: the window is hidden, not closed.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            open->hide();
            open->show();
        }
        open->raise();
        open->activateWindow();
        return;
    }
    // A top-level window without parent, so without owner: the pages stay usable beside it
    // and it has a task-bar entry of its own. It owns itself: closing it destroys it
    // (WA_DeleteOnClose), and so does the end of its opener, the page.
    auto *const calculator = new FrmCalc(platform, opener);
    calculator->setAttribute(Qt::WA_DeleteOnClose);
    connect(&opener, &QObject::destroyed, calculator, [calculator] { delete calculator; });
    open = calculator;
    calculator->showCentredOn(opener.screen());
}

void FrmCalc::showCentredOn(QScreen *screen)
{
    // Centre the client area, as the pages do: the frame is known only once shown.
    placeOn(*this, *screen);
    showActive(*this);
}

char32_t FrmCalc::decimalSeparator()
{
    // Characters are taken as code points: in a locale whose digits lie beyond 16 bits the
    // second UTF-16 unit would be half a digit.
    const QList<uint> half = QLocale().toString(0.5).toUcs4();
    return half.size() > 1 ? char32_t(half.at(1)) : U'\0';
}

void FrmCalc::cmdBerekenClicked()
{
    // Emptied first: a previous result never survives a click, whatever follows.
    TxtBMI->clear();
    const BmiOutcome outcome = computeBmi(TxtGewicht->text().toStdString(),
                                          TxtLengte->text().toStdString(), decimalSeparator());
    if (outcome.failure) {
        showPrompt(m_platform, QString::fromUtf8(failureMessage(*outcome.failure)));
        QLineEdit *const box =
            failureFocus(*outcome.failure) == BmiBox::Weight ? TxtGewicht : TxtLengte;
        box->setFocus();
        return;
    }
    TxtBMI->setText(QString::fromStdString(outcome.result));
    // The focus stays on the button: the result is told to a screen reader apart.
    m_resultNotice->say(Label3->text() + QLatin1Char(' ') + TxtBMI->text());
}

void FrmCalc::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button when it has the focus, as on the pages; in a box it does
    // nothing, since the button is no default button.
    if (pressFocusedButtonOnEnter(*this, *event))
        return;
    // Escape closes the calculator, as it puts a popup away, and hands the focus back to
    // the page: a keyboard user needs no window manager to get there.
    if (closeOnEscape(*this, m_page, *event))
        return;
    QWidget::keyPressEvent(event);
}

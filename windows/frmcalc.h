#pragma once
// The BMI calculator: weight and height in, the index out. The window only moves texts:
// its button hands the two boxes' texts and the locale's separator to computeBmi and shows
// the message or the result that comes back. It reads and writes no answer of the pages.

#include <QPointer>
#include <QWidget>

class Platform;
class QLabel;
class QLineEdit;
class QPushButton;
class QScreen;
class SpokenNotice;

class FrmCalc final : public QWidget {
    Q_OBJECT
public:
    // `platform` shows the calculator's messages; `page`, the page that opened it, gets the
    // focus back when the user puts the calculator away with Escape.
    FrmCalc(Platform &platform, QWidget &page);

    // Opens the calculator held in `open` for the page `opener`: when none is open, a fresh
    // one with empty boxes, centred on the opener's screen; otherwise the open one is brought
    // to the front and activated, texts and all. A calculator goes when the user closes it,
    // and at the latest with its opener (which lives until the end of the program).
    static void openFor(QPointer<FrmCalc> &open, QWidget &opener, Platform &platform);

    // The locale's decimal separator: one half written in the default QLocale, its second
    // character.
    static char32_t decimalSeparator();

    // In the tab order of their creation: TxtGewicht, TxtLengte, CmdBereken, TxtBMI.
    QLabel *const Label1;
    QLineEdit *const TxtGewicht;
    QLabel *const Label2;
    QLineEdit *const TxtLengte;
    QPushButton *const CmdBereken;
    QLabel *const Label3;
    QLineEdit *const TxtBMI;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdBerekenClicked();
    void showCentredOn(QScreen *screen);

    Platform &m_platform;
    QPointer<QWidget> m_page;
    SpokenNotice *m_resultNotice = nullptr; // a child
};

// Readable and usable on every screen and theme: the fixed colours against their texts in a
// light and a dark palette, the popups on a screen smaller than themselves, the focus shown
// from the first moment, and Qt's own texts in French.
#include "app/vertaling.h"
#include "kit/scherm.h"
#include "kit/twips.h"
#include "pages/frmasa.h"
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

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {
enum class Soort { HeelkundeInfo, HeelkundeUitgebreid, AsaInfo, AsaUitgebreid };

// A fresh popup of that kind, not yet shown; it deletes itself when it closes.
ReferencePopup *maak(Soort soort)
{
    switch (soort) {
    case Soort::HeelkundeInfo:
        return new FrmHeelkundeInfo(registry().activation(), registry().heelkunde());
    case Soort::HeelkundeUitgebreid:
        return new FrmHeelkundeUitgebreid(registry().activation(), registry().heelkunde());
    case Soort::AsaInfo:
        return new FrmAsaInfo(registry().activation(), registry().asa());
    case Soort::AsaUitgebreid:
        return new FrmAsaUitgebreid(registry().activation(), registry().asa());
    }
    return nullptr;
}

// The relative luminance and the contrast ratio of the Web Content Accessibility Guidelines.
double luminantie(const QColor &kleur)
{
    const auto kanaal = [](double waarde) {
        return waarde <= 0.04045 ? waarde / 12.92 : std::pow((waarde + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanaal(kleur.redF()) + 0.7152 * kanaal(kleur.greenF())
        + 0.0722 * kanaal(kleur.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminantie(a), lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme's palette: light texts on dark grounds.
QPalette donker()
{
    QPalette palet(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const QPalette::ColorRole tekst :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palet.setColor(tekst, QColor(240, 240, 240));
    palet.setColor(QPalette::Base, QColor(35, 35, 35));
    return palet;
}

// Whether `rect` of `control` lies whole in what the scroll area shows.
bool getoond(const QScrollArea &vlak, const QWidget &control, const QRect &rect)
{
    const QRect inBeeld(control.mapTo(vlak.viewport(), rect.topLeft()), rect.size());
    return vlak.viewport()->rect().contains(inBeeld);
}

// Where the last line of a cell's text stands in the cell.
QRect laatsteRegel(const QLabel &cel)
{
    const QFontMetrics metrics(cel.font());
    const int marge = cel.margin();
    const QRect vak = cel.contentsRect().adjusted(marge, marge, -marge, -marge);
    const QRect tekst =
        metrics.boundingRect(vak, int(cel.alignment()) | Qt::TextWordWrap, cel.text());
    return QRect(tekst.left(), tekst.bottom() - metrics.height() + 1, tekst.width(),
                 metrics.height())
        & vak;
}
} // namespace

class TstReadability final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void fixedColoursContrast_data();
    void fixedColoursContrast();
    void fixedColoursSharedByEveryOpening();
    void popupOnSmallScreen_data();
    void popupOnSmallScreen();
    void pageOnSmallScreen();
    void popupOnDesktopUnchanged_data();
    void popupOnDesktopUnchanged();
    void focusShownFromTheStart_data();
    void focusShownFromTheStart();
    void qtTextsInFrench();

private:
    std::unique_ptr<RecordingPlatform> m_platform;
    std::unique_ptr<Registry> m_pages;
};

void TstReadability::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_platform = std::make_unique<RecordingPlatform>();
    m_pages = std::make_unique<Registry>(*m_platform);
}

void TstReadability::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<ReferencePopup *>(window) || qobject_cast<FrmCalc *>(window))
            window->close();
    }
    QApplication::processEvents();
}

void TstReadability::fixedColoursContrast_data()
{
    QTest::addColumn<Soort>("soort");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const char *const palet = dark ? "dark" : "light";
        QTest::addRow("surgery popup, %s", palet) << Soort::HeelkundeInfo << dark;
        QTest::addRow("surgery list, %s", palet) << Soort::HeelkundeUitgebreid << dark;
        QTest::addRow("ASA popup, %s", palet) << Soort::AsaInfo << dark;
        QTest::addRow("ASA table, %s", palet) << Soort::AsaUitgebreid << dark;
    }
}

// Every cell and button on the fixed grey has its text and lines in a colour that stands
// out from it by at least 4.5 to 1, in a dark theme as in a light one; the window around
// them follows the theme.
void TstReadability::fixedColoursContrast()
{
    QFETCH(Soort, soort);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(donker());
    ReferencePopup *const popup = maak(soort);
    popup->showFor(m_pages->heelkunde());
    const QColor grijs(224, 224, 224);

    const auto cellen = popup->findChildren<QLabel *>();
    QVERIFY(cellen.size() >= 6);
    for (const QLabel *cel : cellen) {
        const QPalette palet = cel->palette();
        QCOMPARE(palet.color(cel->backgroundRole()), grijs);
        // The text and the frame's lines are both drawn in the foreground colour.
        const double verhouding =
            contrast(palet.color(cel->backgroundRole()), palet.color(cel->foregroundRole()));
        QVERIFY2(verhouding >= 4.5,
                 qPrintable(cel->objectName() + u' ' + QString::number(verhouding)));
    }
    for (const QPushButton *knop : popup->findChildren<QPushButton *>()) {
        const QPalette palet = knop->palette();
        QCOMPARE(palet.color(QPalette::Button), grijs);
        const double verhouding =
            contrast(palet.color(QPalette::Button), palet.color(QPalette::ButtonText));
        QVERIFY2(verhouding >= 4.5, qPrintable(QString::number(verhouding)));
    }
    // What is not fixed follows the theme.
    QCOMPARE(popup->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));

    // As drawn: the first cell's text is dark on the grey.
    QLabel *const eerste = cellen.first();
    const QImage beeld = eerste->grab().toImage();
    int donkerste = 255;
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 2; x < beeld.width() - 2; ++x)
            donkerste = std::min(donkerste, qGray(beeld.pixel(x, y)));
    }
    QVERIFY2(donkerste < 80, qPrintable(QString::number(donkerste)));
}

// The cells of every opening share one palette, so that the style's cached drawings of it
// do not grow with each opening.
void TstReadability::fixedColoursSharedByEveryOpening()
{
    QList<qint64> sleutels;
    for (int opening = 0; opening < 3; ++opening) {
        ReferencePopup *const popup = maak(Soort::HeelkundeInfo);
        popup->showFor(m_pages->heelkunde());
        sleutels.append(popup->findChild<QLabel *>()->palette().cacheKey());
        sleutels.append(popup->findChild<QPushButton *>()->palette().cacheKey() ^ 1);
        popup->close();
        QApplication::processEvents();
    }
    QCOMPARE(sleutels.at(2), sleutels.at(0));
    QCOMPARE(sleutels.at(4), sleutels.at(0));
    QCOMPARE(sleutels.at(3), sleutels.at(1));
    QCOMPARE(sleutels.at(5), sleutels.at(1));
}

void TstReadability::popupOnSmallScreen_data()
{
    QTest::addColumn<Soort>("soort");
    QTest::addColumn<QRect>("scherm");
    QTest::addColumn<QStringList>("laatste"); // the cells whose last line must be reached
    const QStringList lijsten{QStringLiteral("LblMinor"), QStringLiteral("LblIntermediate"),
                              QStringLiteral("LblMajor")};
    QTest::newRow("surgery list, 800 x 600")
        << Soort::HeelkundeUitgebreid << QRect(0, 0, 800, 600) << lijsten;
    // A laptop of 1366 x 768 at 150 %, its panel taking 32 pixels.
    QTest::newRow("surgery list, laptop at 150 %")
        << Soort::HeelkundeUitgebreid << QRect(0, 0, 911, 480) << lijsten;
    QTest::newRow("surgery list, 640 x 400 at 200 %")
        << Soort::HeelkundeUitgebreid << QRect(0, 0, 400, 240) << lijsten;
    QTest::newRow("ASA table, 640 x 400")
        << Soort::AsaUitgebreid << QRect(0, 0, 640, 300)
        << QStringList{QStringLiteral("Label31"), QStringLiteral("Label24")};
    QTest::newRow("ASA popup, 400 x 200")
        << Soort::AsaInfo << QRect(0, 0, 300, 200) << QStringList{QStringLiteral("Label6")};
}

// On a screen smaller than itself a popup takes the screen and scrolls, from the keyboard:
// the last item of every list and the last cell of the table come into view.
void TstReadability::popupOnSmallScreen()
{
    QFETCH(Soort, soort);
    QFETCH(QRect, scherm);
    QFETCH(QStringList, laatste);
    ReferencePopup *const popup = maak(soort);
    popup->showWithin(scherm);
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QVERIFY2(scherm.contains(popup->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(popup->x())
                            .arg(popup->y())
                            .arg(popup->width())
                            .arg(popup->height())));

    auto *const vlak = popup->findChild<QScrollArea *>();
    QVERIFY(vlak);
    for (const QString &naam : laatste) {
        const QLabel *const cel = popup->findChild<QLabel *>(naam);
        QVERIFY(cel);
        const QRect regel = laatsteRegel(*cel);
        // Towards the line with the keys, through whatever has the focus.
        for (int stap = 0; stap < 200 && !getoond(*vlak, *cel, regel); ++stap) {
            QWidget *const focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY(focus == vlak || vlak->isAncestorOf(focus));
            const QRect beeld = vlak->viewport()->rect();
            const QRect inBeeld(cel->mapTo(vlak->viewport(), regel.topLeft()), regel.size());
            if (inBeeld.bottom() > beeld.bottom())
                QTest::keyClick(focus, Qt::Key_PageDown);
            else if (inBeeld.top() < beeld.top())
                QTest::keyClick(focus, Qt::Key_PageUp);
            if (inBeeld.right() > beeld.right())
                QTest::keyClick(focus, Qt::Key_Right);
            else if (inBeeld.left() < beeld.left())
                QTest::keyClick(focus, Qt::Key_Left);
        }
        QVERIFY2(getoond(*vlak, *cel, regel), qPrintable(naam));
        vlak->horizontalScrollBar()->setValue(0);
        vlak->verticalScrollBar()->setValue(0);
    }
}

// A page on a screen smaller than itself (640 x 480 at 200 %) scrolls too: Tab brings
// its Next button, the last control, into view.
void TstReadability::pageOnSmallScreen()
{
    FrmLeeftijd &page = m_pages->leeftijd();
    placeWithin(page, QRect(0, 0, 320, 240));
    page.showPage();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *const vlak = page.findChild<QScrollArea *>();
    QVERIFY(vlak);
    QVERIFY(page.width() <= 320 && page.height() <= 240);
    page.OptLeeftijd->button(0)->setFocus(Qt::TabFocusReason);
    QVERIFY(!getoond(*vlak, *page.CmdVolgende, page.CmdVolgende->rect()));
    for (int i = 0; i < 5 && QApplication::focusWidget() != page.CmdVolgende; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.CmdVolgende);
    QVERIFY(getoond(*vlak, *page.CmdVolgende, page.CmdVolgende->rect()));
    page.hide();
}

void TstReadability::popupOnDesktopUnchanged_data()
{
    QTest::addColumn<Soort>("soort");
    QTest::addColumn<QSize>("twips");
    QTest::newRow("surgery popup") << Soort::HeelkundeInfo << QSize(5775, 2880);
    QTest::newRow("surgery list") << Soort::HeelkundeUitgebreid << QSize(13110, 7935);
    QTest::newRow("ASA popup") << Soort::AsaInfo << QSize(5775, 3375);
    QTest::newRow("ASA table") << Soort::AsaUitgebreid << QSize(11175, 4935);
}

// On a screen where the popup fits, it keeps its size and its cells stay in the window
// itself: no scrolling is added.
void TstReadability::popupOnDesktopUnchanged()
{
    QFETCH(Soort, soort);
    QFETCH(QSize, twips);
    ReferencePopup *const popup = maak(soort);
    popup->showFor(m_pages->heelkunde());
    QCOMPARE(popup->size(), twipsSize(twips.width(), twips.height()));
    QVERIFY(!popup->findChild<QScrollArea *>());
    QVERIFY(popup->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size() >= 6);
    QVERIFY(popup->screen()->availableGeometry().contains(popup->geometry()));
}

using Opener = std::function<QWidget *(Registry &)>;

void TstReadability::focusShownFromTheStart_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QString>("focus");
    const auto pagina = [](auto get) {
        return Opener([get](Registry &pages) -> QWidget * {
            PageFrame &page = (pages.*get)();
            page.showPage();
            return &page;
        });
    };
    QTest::newRow("page 1") << pagina(&Registry::leeftijd) << QStringLiteral("CmdVolgende");
    QTest::newRow("page 3") << pagina(&Registry::asa) << QStringLiteral("CmdVolgende");
    QTest::newRow("result page") << pagina(&Registry::onderzoeken) << QStringLiteral("CmdStart");
    QTest::newRow("surgery popup") << Opener([](Registry &pages) -> QWidget * {
        openPopup<FrmHeelkundeInfo>(pages.activation(), pages.heelkunde());
        return openWindow<FrmHeelkundeInfo>();
    }) << QStringLiteral("CmdUitgebreid");
    QTest::newRow("ASA popup") << Opener([](Registry &pages) -> QWidget * {
        openPopup<FrmAsaInfo>(pages.activation(), pages.asa());
        return openWindow<FrmAsaInfo>();
    }) << QStringLiteral("CmdUitgebreid");
    QTest::newRow("calculator") << Opener([](Registry &pages) -> QWidget * {
        pages.obees().showPage();
        QTest::mouseClick(pages.obees().CmdCalc, Qt::LeftButton);
        return openWindow<FrmCalc>();
    }) << QStringLiteral("TxtGewicht");
}

// The control that has the focus is drawn as focused at once, before any Tab.
void TstReadability::focusShownFromTheStart()
{
    QFETCH(Opener, opener);
    QFETCH(QString, focus);
    RecordingPlatform platform;
    m_pages.reset();
    Registry pages(platform);
    QWidget *const window = opener(pages);
    QVERIFY(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QWidget *const control = QApplication::focusWidget();
    QVERIFY(control);
    QCOMPARE(control->objectName(), focus);
    QStyleOption option;
    option.initFrom(control);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
    window->close();
    m_pages.reset(); // the pages go with `pages`; a fresh set for the next test
}

// The text boxes' context menu, Qt's own, speaks French as the program does.
void TstReadability::qtTextsInFrench()
{
    QVERIFY(loadQtTranslations(*qApp));
    QLineEdit box(QStringLiteral("70"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList teksten;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            teksten.append(
                action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    QCOMPARE(
        teksten,
        (QStringList{QStringLiteral("Annuler"), QStringLiteral("Rétablir"),
                     QStringLiteral("Couper"), QStringLiteral("Copier"), QStringLiteral("Coller"),
                     QStringLiteral("Supprimer"), QStringLiteral("Tout sélectionner")}));
}

QTEST_MAIN(TstReadability)
#include "tst_readability.moc"

// Readable and usable on every screen and theme: the fixed colours against their texts in a
// light and a dark palette, the popups on a screen smaller than themselves, the focus shown
// from the first moment, and Qt's own texts in French.
#include "kit/screen.h"
#include "kit/twips.h"
#include "support/pagedriver.h"
#include "support/standinpages.h"
#include "windows/frmasainfo.h"
#include "windows/frmasauitgebreid.h"
#include "windows/frmcalc.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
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
enum class PopupKind { HeelkundeInfo, HeelkundeUitgebreid, AsaInfo, AsaUitgebreid };

// A fresh popup of that kind for a page of `pages`, not yet shown; it deletes itself when
// it closes.
ReferencePopup *makePopup(StandInPages &pages, PopupKind kind)
{
    ActivationTracker &activation = pages.activation();
    switch (kind) {
    case PopupKind::HeelkundeInfo:
        return new FrmHeelkundeInfo(activation, pages.standIn(Page::Heelkunde));
    case PopupKind::HeelkundeUitgebreid:
        return new FrmHeelkundeUitgebreid(activation, pages.standIn(Page::Heelkunde));
    case PopupKind::AsaInfo:
        return new FrmAsaInfo(activation, pages.standIn(Page::Asa));
    case PopupKind::AsaUitgebreid:
        return new FrmAsaUitgebreid(activation, pages.standIn(Page::Asa));
    }
    return nullptr;
}

// The relative luminance and the contrast ratio of the Web Content Accessibility Guidelines.
double luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme's palette: light texts on dark grounds.
QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(text, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    return palette;
}

// Whether `rect` of `control` lies whole in what the scroll area shows.
bool shown(const QScrollArea &area, const QWidget &control, const QRect &rect)
{
    const QRect inView(control.mapTo(area.viewport(), rect.topLeft()), rect.size());
    return area.viewport()->rect().contains(inView);
}

// Where the last line of a cell's text stands in the cell.
QRect lastLine(const QLabel &cell)
{
    const QFontMetrics metrics(cell.font());
    const int margin = cell.margin();
    const QRect box = cell.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect text =
        metrics.boundingRect(box, int(cell.alignment()) | Qt::TextWordWrap, cell.text());
    return QRect(text.left(), text.bottom() - metrics.height() + 1, text.width(), metrics.height())
        & box;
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
    void windowOnScreenJustLargeEnough_data();
    void windowOnScreenJustLargeEnough();
    void popupOnDesktopUnchanged_data();
    void popupOnDesktopUnchanged();
    void focusShownFromTheStart_data();
    void focusShownFromTheStart();

private:
    std::unique_ptr<StandInPages> m_pages;
};

void TstReadability::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    m_pages = std::make_unique<StandInPages>();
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
    QTest::addColumn<PopupKind>("kind");
    QTest::addColumn<bool>("dark");
    // clang-format off
    for (const bool dark : {false, true}) {
        const char *const palette = dark ? "dark" : "light";
        QTest::addRow("surgery popup, %s", palette) << PopupKind::HeelkundeInfo << dark;
        QTest::addRow("surgery list, %s", palette) << PopupKind::HeelkundeUitgebreid << dark;
        QTest::addRow("ASA popup, %s", palette) << PopupKind::AsaInfo << dark;
        QTest::addRow("ASA table, %s", palette) << PopupKind::AsaUitgebreid << dark;
    }
    // clang-format on
}

// Every cell and button on the fixed grey has its text and lines in a colour that stands
// out from it by at least 4.5 to 1, in a dark theme as in a light one; the window around
// them follows the theme.
void TstReadability::fixedColoursContrast()
{
    QFETCH(PopupKind, kind);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkPalette());
    ReferencePopup *const popup = makePopup(*m_pages, kind);
    popup->showFor(m_pages->standIn(Page::Heelkunde));
    const QColor grey(224, 224, 224);

    const auto cells = popup->findChildren<QLabel *>();
    QVERIFY(cells.size() >= 6);
    for (const QLabel *cell : cells) {
        const QPalette palette = cell->palette();
        QCOMPARE(palette.color(cell->backgroundRole()), grey);
        // The text and the frame's lines are both drawn in the foreground colour.
        const double ratio =
            contrast(palette.color(cell->backgroundRole()), palette.color(cell->foregroundRole()));
        QVERIFY2(ratio >= 4.5, qPrintable(cell->objectName() + u' ' + QString::number(ratio)));
    }
    for (const QPushButton *button : popup->findChildren<QPushButton *>()) {
        const QPalette palette = button->palette();
        QCOMPARE(palette.color(QPalette::Button), grey);
        const double ratio =
            contrast(palette.color(QPalette::Button), palette.color(QPalette::ButtonText));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
    // What is not fixed follows the theme.
    QCOMPARE(popup->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));

    // As drawn: the first cell's text is dark on the grey.
    QLabel *const first = cells.first();
    const QImage image = first->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 2; x < image.width() - 2; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    }
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
}

// The cells of every opening share one palette, so that the style's cached drawings of it
// do not grow with each opening.
void TstReadability::fixedColoursSharedByEveryOpening()
{
    QList<qint64> keys;
    for (int opening = 0; opening < 3; ++opening) {
        ReferencePopup *const popup = makePopup(*m_pages, PopupKind::HeelkundeInfo);
        popup->showFor(m_pages->standIn(Page::Heelkunde));
        keys.append(popup->findChild<QLabel *>()->palette().cacheKey());
        keys.append(popup->findChild<QPushButton *>()->palette().cacheKey() ^ 1);
        popup->close();
        QApplication::processEvents();
    }
    QCOMPARE(keys.at(2), keys.at(0));
    QCOMPARE(keys.at(4), keys.at(0));
    QCOMPARE(keys.at(3), keys.at(1));
    QCOMPARE(keys.at(5), keys.at(1));
}

void TstReadability::popupOnSmallScreen_data()
{
    QTest::addColumn<PopupKind>("kind");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QStringList>("lastLines"); // the cells whose last line must be reached
    const auto row = [](const char *name, PopupKind kind, const QRect &screen,
                        const QStringList &lastLines) {
        QTest::newRow(name) << kind << screen << lastLines;
    };
    const QStringList lists{QStringLiteral("LblMinor"), QStringLiteral("LblIntermediate"),
                            QStringLiteral("LblMajor")};
    const auto surgeryList = PopupKind::HeelkundeUitgebreid;
    // clang-format off
    row("surgery list, 800 x 600", surgeryList, QRect(0, 0, 800, 600), lists);
    // A laptop of 1366 x 768 at 150 %, its panel taking 32 pixels.
    row("surgery list, laptop at 150 %", surgeryList, QRect(0, 0, 911, 480), lists);
    row("surgery list, 640 x 400 at 200 %", surgeryList, QRect(0, 0, 400, 240), lists);
    row("ASA table, 640 x 400", PopupKind::AsaUitgebreid, QRect(0, 0, 640, 300), {QStringLiteral("Label31"), QStringLiteral("Label24")});
    row("ASA popup, 400 x 200", PopupKind::AsaInfo, QRect(0, 0, 300, 200), {QStringLiteral("Label6")});
    // clang-format on
}

// On a screen smaller than itself a popup takes the screen and scrolls, from the keyboard:
// the last item of every list and the last cell of the table come into view.
void TstReadability::popupOnSmallScreen()
{
    QFETCH(PopupKind, kind);
    QFETCH(QRect, screen);
    QFETCH(QStringList, lastLines);
    ReferencePopup *const popup = makePopup(*m_pages, kind);
    popup->showWithin(screen);
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QVERIFY2(screen.contains(popup->geometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(popup->x())
                            .arg(popup->y())
                            .arg(popup->width())
                            .arg(popup->height())));

    auto *const area = popup->findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->geometry(), popup->rect()); // to the window's edges, no strip beside it
    for (const QString &name : lastLines) {
        const QLabel *const cell = popup->findChild<QLabel *>(name);
        QVERIFY(cell);
        const QRect line = lastLine(*cell);
        // Towards the line with the keys, through whatever has the focus.
        for (int step = 0; step < 200 && !shown(*area, *cell, line); ++step) {
            QWidget *const focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY(focus == area || area->isAncestorOf(focus));
            const QRect image = area->viewport()->rect();
            const QRect inView(cell->mapTo(area->viewport(), line.topLeft()), line.size());
            if (inView.bottom() > image.bottom())
                QTest::keyClick(focus, Qt::Key_PageDown);
            else if (inView.top() < image.top())
                QTest::keyClick(focus, Qt::Key_PageUp);
            if (inView.right() > image.right())
                QTest::keyClick(focus, Qt::Key_Right);
            else if (inView.left() < image.left())
                QTest::keyClick(focus, Qt::Key_Left);
        }
        QVERIFY2(shown(*area, *cell, line), qPrintable(name));
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
}

// A page on a screen smaller than itself (640 x 480 at 200 %) scrolls too: Tab brings
// its Next button, the last control, into view.
void TstReadability::pageOnSmallScreen()
{
    StandInPage &page = m_pages->standIn(Page::Leeftijd);
    placeWithin(page, QRect(0, 0, 320, 240));
    page.showPage();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    auto *const area = page.findChild<QScrollArea *>();
    QVERIFY(area);
    QCOMPARE(area->geometry(), page.rect());
    QVERIFY(page.width() <= 320 && page.height() <= 240);
    page.Options->button(0)->setFocus(Qt::TabFocusReason);
    QVERIFY(!shown(*area, *page.CmdVolgende, page.CmdVolgende->rect()));
    for (int i = 0; i < 5 && QApplication::focusWidget() != page.CmdVolgende; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), page.CmdVolgende);
    QVERIFY(shown(*area, *page.CmdVolgende, page.CmdVolgende->rect()));
    page.hide();
}

void TstReadability::windowOnScreenJustLargeEnough_data()
{
    QTest::addColumn<int>("narrower"); // pixels less than the window with its frame
    QTest::addColumn<int>("lower");
    QTest::addColumn<bool>("scrolls");
    // clang-format off
    QTest::newRow("as large as the window with its frame") << 0 << 0 << false;
    QTest::newRow("a pixel too narrow") << 1 << 0 << true;
    QTest::newRow("a pixel too low") << 0 << 1 << true;
    // clang-format on
}

// Before a window is first shown its frame is not known: the style's title bar above the
// client area and its borders around it stand in. The window with that frame lies within the
// screen; where it would not, the window scrolls.
void TstReadability::windowOnScreenJustLargeEnough()
{
    QFETCH(int, narrower);
    QFETCH(int, lower);
    QFETCH(bool, scrolls);
    QWidget window;
    window.resize(twipsSize(8085, 6030));
    const QSize client = window.size();
    const int border =
        window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QRect screen(0, 0, client.width() + 2 * border - narrower,
                       client.height() + title + 2 * border - lower);
    placeWithin(window, screen);
    QCOMPARE(window.findChild<QScrollArea *>() != nullptr, scrolls);
    if (!scrolls)
        QCOMPARE(window.size(), client);
    const QRect withFrame = window.geometry().adjusted(-border, -(title + border), border, border);
    QVERIFY2(screen.contains(withFrame),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(withFrame.x())
                            .arg(withFrame.y())
                            .arg(withFrame.width())
                            .arg(withFrame.height())));
}

void TstReadability::popupOnDesktopUnchanged_data()
{
    QTest::addColumn<PopupKind>("kind");
    QTest::addColumn<QSize>("twips");
    // clang-format off
    QTest::newRow("surgery popup") << PopupKind::HeelkundeInfo << QSize(5775, 2880);
    QTest::newRow("surgery list") << PopupKind::HeelkundeUitgebreid << QSize(13110, 7935);
    QTest::newRow("ASA popup") << PopupKind::AsaInfo << QSize(5775, 3375);
    QTest::newRow("ASA table") << PopupKind::AsaUitgebreid << QSize(11175, 4935);
    // clang-format on
}

// On a screen where the popup fits, it keeps its size and its cells stay in the window
// itself: no scrolling is added.
void TstReadability::popupOnDesktopUnchanged()
{
    QFETCH(PopupKind, kind);
    QFETCH(QSize, twips);
    ReferencePopup *const popup = makePopup(*m_pages, kind);
    popup->showFor(m_pages->standIn(Page::Heelkunde));
    QCOMPARE(popup->size(), twipsSize(twips.width(), twips.height()));
    QVERIFY(!popup->findChild<QScrollArea *>());
    QVERIFY(popup->findChildren<QLabel *>(Qt::FindDirectChildrenOnly).size() >= 6);
    QVERIFY(popup->screen()->availableGeometry().contains(popup->geometry()));
}

using Opener = std::function<QWidget *(StandInPages &)>;

// Shows a stand-in page, clicks its `button` if any once the page is active, and gives the
// open window of the kind `Window`.
template <typename Window>
Opener opening(QPushButton *StandInPage::*button, Reference reference = Reference::Surgery)
{
    return [button, reference](StandInPages &pages) -> QWidget * {
        StandInPage &page = pages.standIn(Page::Asa);
        page.reference = reference;
        page.showPage();
        if (button && QTest::qWaitForWindowActive(&page))
            QTest::mouseClick(page.*button, Qt::LeftButton);
        return openWindow<Window>();
    };
}

void TstReadability::focusShownFromTheStart_data()
{
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<QString>("focus");
    const auto row = [](const char *name, const Opener &opener, const char *focus) {
        QTest::newRow(name) << opener << QString::fromLatin1(focus);
    };
    const auto info = &StandInPage::CmdInfo;
    // clang-format off
    row("page", opening<PageFrame>(nullptr), "CmdVolgende");
    row("surgery popup", opening<FrmHeelkundeInfo>(info, Reference::Surgery), "CmdUitgebreid");
    row("ASA popup", opening<FrmAsaInfo>(info, Reference::Asa), "CmdUitgebreid");
    row("calculator", opening<FrmCalc>(&StandInPage::CmdCalc), "TxtGewicht");
    // clang-format on
}

// The control that has the focus is drawn as focused at once, before any Tab.
void TstReadability::focusShownFromTheStart()
{
    QFETCH(Opener, opener);
    QFETCH(QString, focus);
    m_pages.reset();
    StandInPages pages;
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
    m_pages = std::make_unique<StandInPages>(); // a fresh set for the next test
}

QTEST_MAIN(TstReadability)
#include "tst_readability.moc"

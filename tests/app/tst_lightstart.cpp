// What keeps the program light: showing the pages reads no picture file (no image plugin,
// no SVG library and none of the image libraries that the plugins bring is loaded into the
// process), loads no print support (libcups comes with the first print), and a hidden page
// holds no window buffer, nor does a page that the detailed surgery list hides whole.
#include "app/look.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/registry.h"
#include "support/pagedriver.h"
#include "support/walk.h"
#include "windows/frmheelkundeinfo.h"
#include "windows/frmheelkundeuitgebreid.h"

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class TstLightStart final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPageWithoutImageOrPrintLibraries();
    void hiddenPageGivesBackItsBuffer();
    void coveredPageGivesBackItsBuffer_data();
    void coveredPageGivesBackItsBuffer();
};

// How the detailed list stops hiding its page.
enum class Uncovering { MovedOffInPart, MovedAway, MovedBackOverAndAway, Closed };
Q_DECLARE_METATYPE(Uncovering)

namespace {
// The shared objects mapped into this process.
QStringList loadedLibraries()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList libraries;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.contains(".so"))
            libraries << QString::fromLocal8Bit(line.mid(path));
    }
    libraries.removeDuplicates();
    return libraries;
}
// What the display shows of `window` within `area` (the window's coordinates) is the window
// as it paints itself.
bool showsItself(QWidget &window, const QRect &area)
{
    return window.screen()->grabWindow(window.winId()).toImage().copy(area)
        == window.grab(area).toImage();
}
} // namespace

void TstLightStart::initTestCase()
{
    setUpLook();
    setDoubleClickInterval(0); // the scripted user presses at once
}

void TstLightStart::everyPageWithoutImageOrPrintLibraries()
{
    SilentPlatform platform;
    Registry pages(platform);
    // Both paths, so that every page, each picture and each frame is painted at least once.
    QVERIFY(walkAsa1(pages) && startAgain(pages) && walkAsa23(pages) && startAgain(pages));

    const QStringList libraries = loadedLibraries();
    QVERIFY(!libraries.isEmpty());
    for (const QString &library : libraries) {
        for (const char *unwanted :
             {"/imageformats/", "/iconengines/", "libQt6Svg", "libjpeg", "libcups"})
            QVERIFY2(!library.contains(QLatin1String(unwanted)), qPrintable(library));
    }
}

// Page 1 left by Next gives back its buffer; shown again by Previous, it gets one of its
// size again and what it holds is the whole page, painted anew.
void TstLightStart::hiddenPageGivesBackItsBuffer()
{
    // On X11 a buffer of an invalid size is asked for as 65535 x 65535 pixels, which the
    // platform only reports with a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SilentPlatform platform;
    Registry pages(platform);
    FrmLeeftijd &leeftijd = pages.leeftijd();
    leeftijd.showPage();
    expectActive(leeftijd);
    QVERIFY(leeftijd.backingStore());
    QTRY_COMPARE(leeftijd.backingStore()->size(), leeftijd.size());
    choose(leeftijd.OptLeeftijd, 2);
    next(leeftijd);
    expectActive(pages.heelkunde());
    QCOMPARE(leeftijd.backingStore()->size(), QSize(0, 0));

    previous(pages.heelkunde());
    expectActive(leeftijd);
    QTRY_COMPARE(leeftijd.backingStore()->size(), leeftijd.size());
    QTRY_COMPARE(leeftijd.screen()->grabWindow(leeftijd.winId()).toImage(),
                 leeftijd.grab().toImage());
}

void TstLightStart::coveredPageGivesBackItsBuffer_data()
{
    QTest::addColumn<Uncovering>("uncovering");
    QTest::newRow("list moved off the page in part") << Uncovering::MovedOffInPart;
    QTest::newRow("list moved away") << Uncovering::MovedAway;
    QTest::newRow("list moved back over the page, then away") << Uncovering::MovedBackOverAndAway;
    QTest::newRow("list closed") << Uncovering::Closed;
}

// While the detailed surgery list hides page 2 whole, the page holds no buffer; whatever
// part of it the display shows again is the page itself, painted anew, never the list's
// old pixels (Qt serves an exposure from the buffer, an empty one too).
void TstLightStart::coveredPageGivesBackItsBuffer()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("windows hide one another on a display: the X11 run");
    QFETCH(Uncovering, uncovering);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SilentPlatform platform;
    Registry pages(platform);
    FrmHeelkunde &page = pages.heelkunde();
    page.showPage();
    expectActive(page);
    QTRY_COMPARE(page.backingStore()->size(), page.size());

    clickButton(page.CmdInfo);
    FrmHeelkundeInfo *const info = openWindow<FrmHeelkundeInfo>();
    QVERIFY(info);
    expectActive(*info);
    clickButton(info->CmdUitgebreid);
    FrmHeelkundeUitgebreid *const list = openWindow<FrmHeelkundeUitgebreid>();
    QVERIFY(list);
    // The grades popup, which the list hides whole, gives back its buffer as the list opens,
    // before it closes and is deleted.
    QCOMPARE(info->backingStore()->size(), QSize(0, 0));
    expectActive(*list);
    QVERIFY(list->frameGeometry().contains(page.frameGeometry()));
    QCOMPARE(page.backingStore()->size(), QSize(0, 0));
    // The grades popup closes as the list becomes active, and is deleted: its going gives
    // the page under the list no buffer back, nor does a repaint that the page asks for.
    QTRY_VERIFY(!openWindow<FrmHeelkundeInfo>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page.update();
    QTest::qWait(50);
    QCOMPARE(page.backingStore()->size(), QSize(0, 0));
    // The list's pixels are on the display, over the page.
    QTRY_VERIFY(showsItself(*list, list->rect()));

    const QPoint over = list->pos();
    const QPoint away(page.frameGeometry().right() + 1, over.y());
    QRect shown = page.rect();
    switch (uncovering) {
    case Uncovering::MovedOffInPart:
        list->move(page.geometry().center().x(), over.y());
        shown.setRight(list->x() - page.geometry().x() - 1);
        break;
    case Uncovering::MovedBackOverAndAway:
        list->move(away);
        QTRY_VERIFY(showsItself(page, shown));
        list->move(over);
        QTRY_COMPARE(page.backingStore()->size(), QSize(0, 0));
        QTRY_VERIFY(showsItself(*list, list->rect()));
        list->move(away);
        break;
    case Uncovering::MovedAway:
        list->move(away);
        break;
    case Uncovering::Closed:
        QTest::keyClick(list, Qt::Key_Escape);
        expectActive(page);
        break;
    }
    QTRY_VERIFY(showsItself(page, shown));
    QCOMPARE(page.backingStore()->size(), page.size());
}

QTEST_MAIN(TstLightStart)
#include "tst_lightstart.moc"

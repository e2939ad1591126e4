// What keeps the program light: showing the pages reads no picture file (no image plugin,
// no SVG library and none of the image libraries that the plugins bring is loaded into the
// process), loads no print support (libcups comes with the first print), and a hidden page
// holds no window buffer.
#include "app/look.h"
#include "benchmarks/walk.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/registry.h"
#include "support/pagedriver.h"

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

class TstLightStart final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPageWithoutImageOrPrintLibraries();
    void hiddenPageGivesBackItsBuffer();
};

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
} // namespace

void TstLightStart::initTestCase()
{
    setUpLook();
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

QTEST_MAIN(TstLightStart)
#include "tst_lightstart.moc"

// Showing the pages loads no print support: libcups comes with the first print.
#include "app/look.h"
#include "pages/registry.h"
#include "support/clicks.h"
#include "support/walk.h"

#include <QApplication>
#include <QFile>
#include <QTest>

class TstLightStart final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyPageWithoutPrintLibraries();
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
    setDoubleClickInterval(0); // the scripted user presses at once
}

void TstLightStart::everyPageWithoutPrintLibraries()
{
    SilentPlatform platform;
    Registry pages(platform);
    // Both paths, so that every page is shown at least once.
    QVERIFY(walkAsa1(pages) && startAgain(pages) && walkAsa23(pages) && startAgain(pages));

    const QStringList libraries = loadedLibraries();
    QVERIFY(!libraries.isEmpty());
    for (const QString &library : libraries)
        QVERIFY2(!library.contains(QLatin1String("libcups")), qPrintable(library));
}

QTEST_MAIN(TstLightStart)
#include "tst_lightstart.moc"

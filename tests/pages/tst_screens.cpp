// On two screens a page first shown appears where the user works: on the screen of the
// pointer at start, on the screen of the page it follows afterwards. Run on an offscreen
// desktop of two screens side by side.
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/registry.h"
#include "support/pagedriver.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTest>

class TstScreens final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void firstPageOnThePointersScreen_data();
    void firstPageOnThePointersScreen();
    void nextPageOnThePreviousPagesScreen();
};

namespace {
QScreen *screenNamed(const QString &name)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The page's client area centred in the screen's available area.
void expectCentredOn(const QWidget &page, const QScreen &screen)
{
    const QPoint centre = screen.availableGeometry().center();
    QVERIFY2((page.geometry().center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2 on %3")
                            .arg(page.geometry().center().x())
                            .arg(page.geometry().center().y())
                            .arg(screen.name())));
}
} // namespace

void TstScreens::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    setDoubleClickInterval();
}

void TstScreens::firstPageOnThePointersScreen_data()
{
    QTest::addColumn<QString>("screen");
    // clang-format off
    QTest::newRow("left, the primary") << QStringLiteral("left");
    QTest::newRow("right") << QStringLiteral("right");
    // clang-format on
}

void TstScreens::firstPageOnThePointersScreen()
{
    QFETCH(QString, screen);
    QScreen *const target = screenNamed(screen);
    QVERIFY(target);
    QCursor::setPos(target->geometry().center());
    RecordingPlatform platform;
    Registry pages(platform);
    pages.leeftijd().showPage();
    expectActive(pages.leeftijd());
    QCOMPARE(pages.leeftijd().screen(), target);
    expectCentredOn(pages.leeftijd(), *target);
}

// The user moved page 1 to the other screen: page 2, shown for the first time, follows it
// there, wherever the pointer is.
void TstScreens::nextPageOnThePreviousPagesScreen()
{
    QScreen *const left = screenNamed(QStringLiteral("left"));
    QScreen *const right = screenNamed(QStringLiteral("right"));
    QCursor::setPos(left->geometry().center());
    RecordingPlatform platform;
    Registry pages(platform);
    FrmLeeftijd &first = pages.leeftijd();
    first.showPage();
    expectActive(first);
    first.move(first.pos() + QPoint(right->geometry().left(), 0));
    QTRY_COMPARE(first.screen(), right);
    choose(first.OptLeeftijd, 1);
    next(first);
    expectActive(pages.heelkunde());
    QCOMPARE(pages.heelkunde().screen(), right);
    expectCentredOn(pages.heelkunde(), *right);
}

QTEST_MAIN(TstScreens)
#include "tst_screens.moc"

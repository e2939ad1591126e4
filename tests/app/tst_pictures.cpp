// The pictures compiled in as pixels look exactly as the SVG sources drawn by Qt's SVG icon
// engine, at 1x and 2x; the pages' frame looks exactly as Fusion draws a group box.
#include "app/look.h"
#include "pages/frmleeftijd.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "resources/pictures.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

// Renders a reference and the program's own drawing side by side and compares them pixel for
// pixel, with no tolerance. Each `_data` method supplies the rows for the test of the same name,
// which Qt Test runs once per row. `initTestCase` runs before them, so both sides are painted
// under the look it sets up.
class TstPictures final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void drawnAsTheSvg_data();
    void drawnAsTheSvg();
    void frameDrawnAsFusion_data();
    void frameDrawnAsFusion();
};

namespace {
// Brings both images to one format, since `QImage` counts images of different formats as unequal.
// Premultiplying also turns each fully transparent pixel into zero, so a colour hidden under zero
// alpha cannot make a difference.
QImage premultiplied(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The group box alone, without its children, on its window background, at `scale`.
QImage drawn(QWidget &box, int scale)
{
    QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before rendering, the box paints in its own coordinates: a 300 x 200 box
    // at scale 2 fills 600 x 400 pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Leaving out `DrawChildren` keeps the page's controls out of the picture; the reference box
    // has none.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}
} // namespace

void TstPictures::initTestCase()
{
    setUpLook();
}

void TstPictures::drawnAsTheSvg_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    const struct {
        Picture picture;
        const char *name;
        QSize size;
    } pictures[] = {
        {Picture::Next, "next", {80, 40}},
        {Picture::Previous, "previous", {80, 40}},
        {Picture::Calculator, "calculator", {32, 22}},
        {Picture::Printer, "printer", {51, 38}},
        {Picture::AppIcon, "app-icon", {64, 64}},
    };
    for (const auto &picture : pictures) {
        for (const qreal scale : {1.0, 2.0}) {
            QTest::addRow("%s at %gx", picture.name, scale)
                << int(picture.picture)
                << QStringLiteral(PICTURES_SOURCE_DIR "/%1.svg").arg(QLatin1String(picture.name))
                << picture.size << scale;
        }
    }
}

void TstPictures::drawnAsTheSvg()
{
    QFETCH(int, picture);
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    const QIcon svg(source);
    const QPixmap expected = svg.pixmap(size, scale);
    // A source that cannot be loaded ends the row here, before a null pixmap can serve as the
    // reference.
    QVERIFY(!expected.isNull());
    const QPixmap actual = pictureIcon(static_cast<Picture>(picture)).pixmap(size, scale);
    QCOMPARE(actual.size(), expected.size());
    // Image equality ignores the device pixel ratio, so it needs a check of its own.
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(premultiplied(actual), premultiplied(expected));
}

void TstPictures::frameDrawnAsFusion_data()
{
    QTest::addColumn<bool>("resultPage");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        QTest::addRow("question page at %dx", scale) << false << scale;
        QTest::addRow("result page, no caption, at %dx", scale) << true << scale;
    }
}

void TstPictures::frameDrawnAsFusion()
{
    QFETCH(bool, resultPage);
    QFETCH(int, scale);
    // Declared before `pages`, which is built on it, and so destroyed after it.
    RecordingPlatform platform;
    Registry pages(platform);
    PageFrame &page = resultPage ? static_cast<PageFrame &>(pages.onderzoeken())
                                 : static_cast<PageFrame &>(pages.leeftijd());
    // Title, font and size come from the page's frame, so what can still differ is the way the two
    // are drawn.
    QGroupBox fusion(page.Frame1->title());
    fusion.setFont(page.Frame1->font());
    fusion.resize(page.Frame1->size());
    const QImage expected = drawn(fusion, scale);
    QCOMPARE(drawn(*page.Frame1, scale), expected);
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"

// The pictures compiled in as PNG resources look exactly as their SVG sources drawn by Qt's
// SVG icon engine, at 1x and 2x.
#include "resources/pictures.h"

#include <QIcon>
#include <QImage>
#include <QTest>

class TstPictures final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawnAsTheSvg_data();
    void drawnAsTheSvg();
};

namespace {
QImage premultiplied(const QPixmap &pixmap)
{
    // Bringing both images to one format makes the comparison depend on pixels, not on how each
    // was stored. Premultiplying also turns every fully transparent pixel into the same value,
    // whatever colour it carried.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void TstPictures::drawnAsTheSvg_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    const struct {
        Picture picture;
        const char *name;
        // In logical pixels: at scale 2, {80, 40} asks for an image of up to 160 x 80 device
        // pixels.
        QSize size;
    } pictures[] = {
        {Picture::Next, "next", {80, 40}},
        {Picture::Previous, "previous", {80, 40}},
        {Picture::Calculator, "calculator", {32, 22}},
        {Picture::Printer, "printer", {51, 38}},
        {Picture::AppIcon, "app-icon", {64, 64}},
    };
    // clang-format off
    for (const auto &picture : pictures) {
        // Five pictures at two scales give ten rows, each named after its picture and scale.
        for (const qreal scale : {1.0, 2.0}) {
            QTest::addRow("%s at %gx", picture.name, scale) << int(picture.picture) << QStringLiteral(PICTURES_SOURCE_DIR "/%1.svg").arg(QLatin1String(picture.name)) << picture.size << scale;
        }
    }
    // clang-format on
}

void TstPictures::drawnAsTheSvg()
{
    QFETCH(int, picture);
    QFETCH(QString, source);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    const QIcon svg(source);
    const QPixmap expected = svg.pixmap(size, scale);
    // Without this check, a source that cannot be drawn could match a picture that is missing as
    // well, and the test would pass on two empty images.
    QVERIFY(!expected.isNull());
    const QPixmap actual = pictureIcon(static_cast<Picture>(picture)).pixmap(size, scale);
    // Size and ratio come first, so that a wrong scale is reported as such and not as a pixel
    // difference.
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(premultiplied(actual), premultiplied(expected));
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"

// The pages' frame, with the program's look set up, looks exactly as Fusion draws a group
// box.
#include "app/look.h"
#include "pages/frmleeftijd.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/recordingplatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QTest>

class TstFrameLook final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void frameDrawnAsFusion_data();
    void frameDrawnAsFusion();
};

namespace {
// The group box alone, without its children, on its window background, at `scale`.
QImage drawn(QWidget &box, int scale)
{
    // A box of 100 × 50 at scale 2 gets 200 × 100 pixels; the device pixel ratio set next keeps
    // the painting in the box's own coordinates.
    QImage image(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    // Naming this flag alone drops DrawChildren from render's defaults; widgets inside the page's
    // frame would otherwise show up as differences.
    box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}
} // namespace

void TstFrameLook::initTestCase()
{
    // Runs once before the rows, so both boxes are created and drawn under the same look.
    setUpLook();
}

void TstFrameLook::frameDrawnAsFusion_data()
{
    QTest::addColumn<bool>("resultPage");
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2}) {
        QTest::addRow("question page at %dx", scale) << false << scale;
        QTest::addRow("result page, no caption, at %dx", scale) << true << scale;
    }
}

void TstFrameLook::frameDrawnAsFusion()
{
    QFETCH(bool, resultPage);
    QFETCH(int, scale);
    RecordingPlatform platform;
    Registry pages(platform);
    // The casts give both branches one common type, which the conditional needs to yield a
    // reference.
    PageFrame &page = resultPage ? static_cast<PageFrame &>(pages.onderzoeken())
                                 : static_cast<PageFrame &>(pages.leeftijd());
    // The plain box takes over title, font and size, so that only the way of drawing can differ.
    QGroupBox fusion(page.Frame1->title());
    fusion.setFont(page.Frame1->font());
    fusion.resize(page.Frame1->size());
    const QImage expected = drawn(fusion, scale);
    QCOMPARE(drawn(*page.Frame1, scale), expected);
}

QTEST_MAIN(TstFrameLook)
#include "tst_framelook.moc"

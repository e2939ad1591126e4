// Build-time tool: draws each SVG source into PNG files at 1x and 2x, NAME.png and
// NAME@2x.png in OUTPUT_DIR, which the pictures library compiles in as resources; or one SVG
// into a Windows icon file, the sizes that Explorer and the Start menu show, each a PNG.
//   render-pictures OUTPUT_DIR FILE.svg...
//   render-pictures --icon OUTPUT.ico FILE.svg
// Each picture is drawn as Qt's SVG icon engine draws it for a button of the SVG's own size
// (the document's size, into a transparent premultiplied image), so that the program needs
// no SVG library at run time.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QtEndian>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer &renderer, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// An .ico file of PNG images (Windows Vista's format): a header, one directory entry per
// image, then the images.
bool writeIcon(QSvgRenderer &renderer, const QString &path)
{
    const QList<int> sizes{16, 24, 32, 48, 64, 256};
    QList<QByteArray> pngs;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly)
            || !draw(renderer, QSize(size, size)).save(&buffer, "PNG"))
            return false;
        pngs.append(png);
    }
    QByteArray ico;
    const auto put = [&ico](auto number) {
        const auto little = qToLittleEndian(number);
        ico.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    const auto put16 = [&put](int number) { put(static_cast<quint16>(number)); };
    const auto put32 = [&put](qsizetype number) { put(static_cast<quint32>(number)); };
    put16(0);
    put16(1); // an icon
    put16(static_cast<int>(sizes.size()));
    qsizetype offset = 6 + 16 * sizes.size();
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        ico.append(static_cast<char>(sizes[i] % 256)); // 256 is written as 0
        ico.append(static_cast<char>(sizes[i] % 256));
        ico.append(2, '\0'); // no palette, reserved
        put16(1);            // colour planes
        put16(32);           // bits per pixel
        put32(pngs[i].size());
        put32(offset);
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--icon") == 0) {
        QSvgRenderer renderer(QString::fromLocal8Bit(argv[3]));
        if (!renderer.isValid() || !writeIcon(renderer, QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "render-pictures: cannot draw %s into %s\n", argv[3], argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: render-pictures OUTPUT_DIR FILE.svg... | --icon OUTPUT.ico FILE.svg\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(source);
        if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "render-pictures: no picture in %s\n", argv[i]);
            return 1;
        }
        for (const int scale : {1, 2}) {
            const QImage image = draw(renderer, renderer.defaultSize() * scale);
            const QString name = QFileInfo(source).completeBaseName()
                + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale))
                + QStringLiteral(".png");
            if (!image.save(output.filePath(name))) {
                std::fprintf(stderr, "render-pictures: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}

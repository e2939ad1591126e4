// Build-time tool: draws each SVG source into PNG files at 1x and 2x, NAME.png and
// NAME@2x.png in OUTPUT_DIR, which the pictures library compiles in as resources.
//   render-pictures OUTPUT_DIR FILE.svg...
// Each picture is drawn as Qt's SVG icon engine draws it for a button of the SVG's own size
// (the document's size, into a transparent premultiplied image), so that the program needs
// no SVG library at run time.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: render-pictures OUTPUT_DIR FILE.svg...\n");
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
            QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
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

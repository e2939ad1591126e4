// Build-time tool: draws the program's pictures from their SVG sources at 1x and 2x into
// plain pixel arrays in a C++ source file, so that the program shows them without an image
// reader, an image plugin or QtSvg.
//   render-pictures OUTPUT.cpp NAME=FILE.svg...
// Each picture is drawn as Qt's SVG icon engine draws it for a button of the SVG's own size
// (the document's size, into a transparent premultiplied image), so it looks exactly as it
// did when the program drew the SVG at run time.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

QImage drawSvg(QSvgRenderer &renderer, int scale)
{
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void writeArray(QTextStream &out, const QString &name, const QImage &image)
{
    out << "const unsigned int " << name << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto *const line = reinterpret_cast<const unsigned int *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << ((x % 8 == 0) ? "\n    " : " ") << "0x" << QString::number(line[x], 16) << 'u'
                << ',';
    }
    out << "\n};\n\n";
}

QString pixels(const QString &array, const QImage &image, int scale)
{
    return QStringLiteral("{%1, %2, %3, %4, %5}")
        .arg(array)
        .arg(image.width())
        .arg(image.height())
        .arg(scale)
        .arg(int(image.format()));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the style's resources come with the widgets
    if (argc < 2) {
        std::fprintf(stderr, "usage: render-pictures OUTPUT.cpp NAME=FILE.svg...\n");
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "render-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by render-pictures when the program was built: do not edit.\n"
           "#include \"resources/pixels.h\"\n\n"
           "namespace {\n\n";

    QStringList pictures;
    for (int i = 2; i < argc; ++i) {
        const QStringList nameAndFile = QString::fromLocal8Bit(argv[i]).split(QLatin1Char('='));
        QSvgRenderer renderer(nameAndFile.value(1));
        if (nameAndFile.size() != 2 || !renderer.isValid() || renderer.defaultSize().isEmpty()) {
            std::fprintf(stderr, "render-pictures: no picture in %s\n", argv[i]);
            return 1;
        }
        const QString &name = nameAndFile.first();
        QStringList scales;
        for (const int scale : {1, 2}) {
            const QImage image = drawSvg(renderer, scale);
            const QString array = QStringLiteral("%1_%2x").arg(name).arg(scale);
            writeArray(out, array, image);
            scales << pixels(array, image, scale);
        }
        pictures << QStringLiteral("const Pixels %1[2] = {%2};\n")
                        .arg(name, scales.join(QStringLiteral(", ")));
    }

    out << "} // namespace\n\n"
           "namespace baked {\n\n"
        << pictures.join(QString()) << "\n"
        << "} // namespace baked\n";
    out.flush();
    return file.commit() ? 0 : 1;
}

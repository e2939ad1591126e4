#pragma once
// Reading a printed page back from its PDF with poppler's tools (poppler-utils): its lines
// of text, its words with their boxes, the sizes of its fonts, and where its ink lies on
// the paper.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace printedpage {

inline QString run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found: install poppler-utils", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &pdf)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                                              .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The page's size in points, as pdfinfo gives it.
inline QSizeF pageSize(const QString &pdf)
{
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return size.hasMatch() ? QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble())
                           : QSizeF();
}

// The lines as laid out on the page, blanks at either end of a line dropped, and the empty
// lines above the first and below the last dropped; the empty lines between them stay.
inline QStringList textLines(const QString &pdf)
{
    QStringList lines =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(u'\n');
    for (QString &line : lines)
        line = line.remove(u'\f').trimmed();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct Word {
    QString text;
    double xMin;
    double yMin;
};

// The words of the first page with their boxes, in points from the top left corner.
inline QList<Word> words(const QString &pdf)
{
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QList<Word> words;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"word") {
            const auto attributes = xml.attributes();
            const double xMin = attributes.value(QStringLiteral("xMin")).toDouble();
            const double yMin = attributes.value(QStringLiteral("yMin")).toDouble();
            words.append({xml.readElementText(), xMin, yMin});
        }
    }
    return words;
}

// The size in points of every font that the text uses, as poppler reads it from the text's
// font and matrices (whole points).
inline QList<int> fontSizes(const QString &pdf)
{
    QXmlStreamReader xml(
        run(QStringLiteral("pdftohtml"),
            {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-zoom"),
             QStringLiteral("1"), QStringLiteral("-stdout"), QStringLiteral("-q"), pdf}));
    QList<int> sizes;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"fontspec")
            sizes.append(xml.attributes().value(QStringLiteral("size")).toInt());
    }
    return sizes;
}

// Rows of ink on a page: [first, last] row of each run of rows that hold a dark pixel.
struct Ink {
    QList<std::pair<int, int>> bands;
    int left = -1;
};

inline Ink inkOf(const QImage &page)
{
    Ink ink;
    int bandStart = -1;
    for (int y = 0; y < page.height(); ++y) {
        int firstDark = -1;
        for (int x = 0; x < page.width() && firstDark < 0; ++x) {
            if (qGray(page.pixel(x, y)) < 128)
                firstDark = x;
        }
        if (firstDark >= 0) {
            if (bandStart < 0)
                bandStart = y;
            if (ink.left < 0 || firstDark < ink.left)
                ink.left = firstDark;
        } else if (bandStart >= 0) {
            ink.bands.append({bandStart, y - 1});
            bandStart = -1;
        }
    }
    return ink;
}

// The page as it comes out of the printer, rendered: the heading, an empty line and ten
// lines at 12 points, starting 2 cm from the left and the top edge of the paper.
inline void verifyTenLinesOnPaper(const QString &pdf)
{
    constexpr int dpi = 150;
    constexpr double pixelsPerMm = dpi / 25.4;
    QTemporaryDir renders;
    const QString prefix = renders.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const Ink ink = inkOf(page);
    QCOMPARE(ink.bands.size(), 11);
    const int pitch = ink.bands.at(2).first - ink.bands.at(1).first;
    QVERIFY(pitch > 0);
    const int afterHeading = ink.bands.at(1).first - ink.bands.at(0).first;
    // Tops of ink differ a little from line to line with the letters: an empty line is
    // told by a gap of two lines, not one or three.
    QVERIFY2(qAbs(afterHeading - 2 * pitch) <= pitch / 4,
             qPrintable(QString::number(afterHeading)));
    for (int i = 2; i < ink.bands.size(); ++i)
        QVERIFY(qAbs(ink.bands.at(i).first - ink.bands.at(i - 1).first - pitch) <= pitch / 4);
    // 12 points: lines of a common face are 1.1 to 1.25 times the size apart.
    const double pitchPoints = pitch / pixelsPerMm / 25.4 * 72.0;
    QVERIFY2(pitchPoints > 12.0 * 1.05 && pitchPoints < 12.0 * 1.3,
             qPrintable(QString::number(pitchPoints)));
    const double leftMm = ink.left / pixelsPerMm;
    const double topMm = ink.bands.first().first / pixelsPerMm;
    // Ink starts a little inside the text's box: right of its origin, below its top.
    QVERIFY2(leftMm >= 19.8 && leftMm <= 20.8, qPrintable(QString::number(leftMm)));
    QVERIFY2(topMm >= 19.8 && topMm <= 21.5, qPrintable(QString::number(topMm)));
}

} // namespace printedpage

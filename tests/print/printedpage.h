#pragma once
// Reading a printed page back from its PDF with poppler's tools (poppler-utils): its lines
// of text, its words with their boxes, and the sizes of its fonts.

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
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

} // namespace printedpage

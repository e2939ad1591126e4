#include "app/fonts.h"

#include <QStringList>

// Nearest faces on a Debian system (fonts-liberation): Liberation Sans has Arial's metrics,
// close to "MS Sans Serif" at these sizes; the narrow cut stands in for the condensed
// "Franklin Gothic Medium".
static const QStringList msSansSerifFaces{QStringLiteral("MS Sans Serif"),
                                          QStringLiteral("Liberation Sans"),
                                          QStringLiteral("DejaVu Sans")};
static const QStringList franklinGothicFaces{QStringLiteral("Franklin Gothic Medium"),
                                             QStringLiteral("Liberation Sans Narrow"),
                                             QStringLiteral("DejaVu Sans Condensed")};

void installFontSubstitutes()
{
    QFont::insertSubstitutions(msSansSerifFaces.first(), msSansSerifFaces.mid(1));
    QFont::insertSubstitutions(franklinGothicFaces.first(), franklinGothicFaces.mid(1));
}

static QFont fontOf(const QStringList &faces, double points, bool bold)
{
    QFont font;
    font.setFamilies(faces);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont msSansSerif(double points, bool bold)
{
    return fontOf(msSansSerifFaces, points, bold);
}

QFont franklinGothicMedium(double points, bool bold)
{
    return fontOf(franklinGothicFaces, points, bold);
}

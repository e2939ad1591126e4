#include "kit/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>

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

namespace {
// Where a control draws its caption, and how.
struct Bijschrift {
    QRect vak;
    int vlaggen;
    QString tekst;
};

std::optional<Bijschrift> bijschriftVan(const QWidget &control)
{
    if (const auto *knop = qobject_cast<const QAbstractButton *>(&control)) {
        if (knop->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(knop);
        option.text = knop->text();
        // Check boxes and option buttons wrap their captions within their width.
        if (qobject_cast<const QCheckBox *>(knop) || qobject_cast<const QRadioButton *>(knop)) {
            const QStyle::SubElement inhoud = qobject_cast<const QCheckBox *>(knop)
                ? QStyle::SE_CheckBoxContents
                : QStyle::SE_RadioButtonContents;
            return Bijschrift{knop->style()->subElementRect(inhoud, &option, knop),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap
                                  | Qt::TextShowMnemonic,
                              knop->text()};
        }
        if (qobject_cast<const QPushButton *>(knop))
            return Bijschrift{
                knop->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knop),
                Qt::AlignCenter | Qt::TextShowMnemonic, knop->text()};
        return std::nullopt;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const int marge = label->margin();
        return Bijschrift{label->contentsRect().adjusted(marge, marge, -marge, -marge),
                          int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                          label->text()};
    }
    return std::nullopt;
}

QRect ruimteVan(const Bijschrift &bijschrift, const QFont &font)
{
    return QFontMetrics(font).boundingRect(bijschrift.vak, bijschrift.vlaggen, bijschrift.tekst);
}

QFont opBreedte(QFont font, int breedte)
{
    font.setStretch(breedte);
    return font;
}

bool past(const Bijschrift &bijschrift, const QFont &font)
{
    const QRect ruimte = ruimteVan(bijschrift, font);
    // As many lines as the narrowest width gives: a line more is a break that the face's
    // width alone makes.
    const int minsteHoogte = ruimteVan(bijschrift, opBreedte(font, narrowestCaption)).height();
    // A single line stands centred in its box: a box lower than the line only trims the
    // line's leading, not the letters.
    const bool eenRegel =
        ruimte.height() <= QFontMetrics(font)
                               .boundingRect(bijschrift.vak, bijschrift.vlaggen & ~Qt::TextWordWrap,
                                             bijschrift.tekst)
                               .height();
    return ruimte.width() <= bijschrift.vak.width()
        && (eenRegel || ruimte.height() <= bijschrift.vak.height())
        && ruimte.height() <= minsteHoogte;
}
} // namespace

std::optional<QFont> condensed(const QFont &font, int stap)
{
    constexpr int breedteStappen = 100 - narrowestCaption;
    constexpr double kleinste = 6.0;
    if (stap <= breedteStappen)
        return opBreedte(font, 100 - stap);
    QFont kleiner = opBreedte(font, narrowestCaption);
    const double punten = font.pointSizeF() - 0.25 * (stap - breedteStappen);
    if (punten < kleinste)
        return std::nullopt;
    kleiner.setPointSizeF(punten);
    return kleiner;
}

bool captionFits(const QWidget &control)
{
    const std::optional<Bijschrift> bijschrift = bijschriftVan(control);
    return !bijschrift || past(*bijschrift, control.font());
}

void fitCaptions(QWidget &window)
{
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const std::optional<Bijschrift> bijschrift = bijschriftVan(*control);
        if (!bijschrift || past(*bijschrift, control->font()))
            continue;
        // The first step that fits, else the last one there is: as much as can be done.
        const QFont font = control->font();
        QFont gekozen = font;
        for (int stap = 1; const std::optional<QFont> kandidaat = condensed(font, stap); ++stap) {
            gekozen = *kandidaat;
            if (past(*bijschrift, gekozen))
                break;
        }
        control->setFont(gekozen);
    }
}

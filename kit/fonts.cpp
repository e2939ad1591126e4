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
struct Caption {
    QRect box;
    int flags;
    QString text;
};

std::optional<Caption> captionOf(const QWidget &control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        if (button->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Check boxes and option buttons wrap their captions within their width.
        if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
            const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(button)
                ? QStyle::SE_CheckBoxContents
                : QStyle::SE_RadioButtonContents;
            return Caption{button->style()->subElementRect(contents, &option, button),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap
                               | Qt::TextShowMnemonic,
                           button->text()};
        }
        if (qobject_cast<const QPushButton *>(button))
            return Caption{
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                Qt::AlignCenter | Qt::TextShowMnemonic, button->text()};
        return std::nullopt;
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const int margin = label->margin();
        return Caption{label->contentsRect().adjusted(margin, margin, -margin, -margin),
                       int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                       label->text()};
    }
    return std::nullopt;
}

QRect spaceOf(const Caption &caption, const QFont &font)
{
    return QFontMetrics(font).boundingRect(caption.box, caption.flags, caption.text);
}

QFont atWidth(QFont font, int width)
{
    font.setStretch(width);
    return font;
}

bool fits(const Caption &caption, const QFont &font)
{
    const QRect space = spaceOf(caption, font);
    if (space.width() > caption.box.width())
        return false;
    // A single line stands centred in its box: a box lower than the line only trims the
    // line's leading, not the letters. Nor has it a break that a narrower width could save,
    // so the narrowest width is not asked: measuring it loads a font of its own, which a
    // start would pay for the first page.
    const bool singleLine = space.height()
        <= QFontMetrics(font)
               .boundingRect(caption.box, caption.flags & ~Qt::TextWordWrap, caption.text)
               .height();
    if (singleLine)
        return true;
    // As many lines as the narrowest width gives: a line more is a break that the face's
    // width alone makes.
    return space.height() <= caption.box.height()
        && space.height() <= spaceOf(caption, atWidth(font, narrowestCaption)).height();
}
} // namespace

std::optional<QFont> condensed(const QFont &font, int step)
{
    constexpr int widthSteps = 100 - narrowestCaption;
    constexpr double smallest = 6.0;
    if (step <= widthSteps)
        return atWidth(font, 100 - step);
    QFont smaller = atWidth(font, narrowestCaption);
    const double points = font.pointSizeF() - 0.25 * (step - widthSteps);
    if (points < smallest)
        return std::nullopt;
    smaller.setPointSizeF(points);
    return smaller;
}

void fitCaptions(QWidget &window)
{
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const std::optional<Caption> caption = captionOf(*control);
        if (!caption || fits(*caption, control->font()))
            continue;
        // The first step that fits, else the last one there is: as much as can be done.
        const QFont font = control->font();
        QFont chosen = font;
        for (int step = 1; const std::optional<QFont> candidate = condensed(font, step); ++step) {
            chosen = *candidate;
            if (fits(*caption, chosen))
                break;
        }
        control->setFont(chosen);
    }
}

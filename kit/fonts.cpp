#include "kit/fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTextLayout>

#include <algorithm>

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

// The last pixel column that the glyphs of the caption cover, line by line as the control
// lays it out: a glyph's ink can end inside its advance or reach beyond it.
int inkRight(const Caption &caption, const QFont &font)
{
    QTextOption option(Qt::Alignment(caption.flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((caption.flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                               : QTextOption::ManualWrap);
    QTextLayout layout(caption.text, font);
    layout.setTextOption(option);
    const QFontMetrics metrics(font);
    int right = caption.box.left();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(caption.box.width());
        const QString words = caption.text.mid(line.textStart(), line.textLength()).trimmed();
        const int left = caption.box.left() + qRound(line.naturalTextRect().left());
        right = std::max(right, left + metrics.tightBoundingRect(words).right());
    }
    layout.endLayout();
    return right;
}

QFont atWidth(QFont font, int width)
{
    font.setStretch(width);
    return font;
}

// How many lines a caption may take in its box.
enum class Lines {
    FewestTheFaceAllows, // a line more than the narrowest width gives is a break too many
    AsManyAsTheBoxHolds, // a grid's cell, which its text fills as it wraps
};

// Whether the glyphs of the caption end inside its box and one pixel clear of the control's
// right edge, in lines as `lines` allows.
bool fits(const QWidget &control, const Caption &caption, const QFont &font, Lines lines)
{
    if (inkRight(caption, font) > std::min(caption.box.right(), control.rect().right() - 1))
        return false;
    const QRect space = spaceOf(caption, font);
    const bool singleLine = space.height()
        <= QFontMetrics(font)
               .boundingRect(caption.box, caption.flags & ~Qt::TextWordWrap, caption.text)
               .height();
    // A single line stands centred in its box: a box lower than the line only trims the
    // line's leading, not the letters. Nor has it a break that a narrower width could save,
    // so the narrowest width is not asked: measuring it loads a font of its own, which a
    // start would pay for the first page.
    if (singleLine && lines == Lines::FewestTheFaceAllows)
        return true;
    if (space.height() > caption.box.height())
        return false;
    // As many lines as the narrowest width gives: a line more is a break that the face's
    // width alone makes.
    return lines == Lines::AsManyAsTheBoxHolds
        || space.height() <= spaceOf(caption, atWidth(font, narrowestCaption)).height();
}

bool fits(const QWidget &control, const QFont &font, Lines lines)
{
    const std::optional<Caption> caption = captionOf(control);
    return !caption || fits(control, *caption, font, lines);
}

bool allFit(const QList<QWidget *> &controls, Lines lines)
{
    return std::all_of(controls.cbegin(), controls.cend(), [lines](const QWidget *control) {
        return fits(*control, control->font(), lines);
    });
}

// Condenses every control of `controls` by the same step, the first step at which all their
// captions fit, else the last step there is: as much as can be done.
void condenseAlike(const QList<QWidget *> &controls, Lines lines)
{
    if (allFit(controls, lines))
        return;
    QList<QFont> fonts;
    for (const QWidget *control : controls)
        fonts.append(control->font());
    for (int step = 1;; ++step) {
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const std::optional<QFont> font = condensed(fonts.at(i), step);
            if (!font)
                return;
            controls.at(i)->setFont(*font);
        }
        if (allFit(controls, lines))
            return;
    }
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

bool captionFits(const QWidget &control, const QFont &font)
{
    return fits(control, font, Lines::FewestTheFaceAllows);
}

void fitCaptions(QWidget &window)
{
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    for (QWidget *control : controls)
        condenseAlike({control}, Lines::FewestTheFaceAllows);
}

void fitGridCaptions(const QList<QWidget *> &cells)
{
    condenseAlike(cells, Lines::AsManyAsTheBoxHolds);
}

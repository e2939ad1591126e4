#include "windows/referencepopup.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/screen.h"
#include "kit/twips.h"
#include "windows/spokenlists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {
// The cells and the button of the popups stand on a fixed light grey; their texts and lines
// are drawn in a fixed black on it (a contrast of 15.9 to 1), whatever the theme's colours.
// The window around them follows the theme, so the palette is the cells' and the button's,
// not the window's: the button's outline is drawn from the Window role.
//
// The style's own light palette, with the fixed colours in the roles that `background` and
// `foreground` name; every role of every group is set, so that nothing of these controls
// follows a theme, its changes included: the button's bevel and outline come from it too.
QPalette fixedPalette(QPalette::ColorRole background, QPalette::ColorRole foreground)
{
    QPalette palette = QApplication::style()->standardPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
        }
    }
    palette.setColor(background, fixedBackground());
    palette.setColor(foreground, fixedForeground());
    return palette;
}

// One palette for the cells and one for the buttons of every opening, made at the first:
// the style keeps its drawings of a button under the button's palette, so a palette of each
// opening's own would add drawings to that cache at every opening.
const QPalette &cellPalette()
{
    static const QPalette palette = fixedPalette(QPalette::Window, QPalette::WindowText);
    return palette;
}

const QPalette &buttonPalette()
{
    static const QPalette palette = fixedPalette(QPalette::Button, QPalette::ButtonText);
    return palette;
}
} // namespace

QColor fixedBackground()
{
    return QColor(224, 224, 224);
}

QColor fixedForeground()
{
    return QColor(Qt::black);
}

ReferencePopup::ReferencePopup(ActivationTracker &activation, QWidget &page, const QString &name,
                               QSize clientTwips, std::span<const Cell> cells)
    : m_activation(activation)
    , m_page(&page)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("Form1")); // never shown: there is no title bar
    // A tool window has no task-bar entry; it can still become the active window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(clientTwips.width(), clientTwips.height()));

    // The dismissal: any other window of this program becoming active closes the popup.
    connect(&activation, &ActivationTracker::activated, this, [this](QWidget *window) {
        if (window != this)
            close();
    });
    // Nor does a popup outlive the pages.
    connect(&activation, &QObject::destroyed, this, &QWidget::close);
    addCells(cells);
}

void ReferencePopup::showFor(QWidget &opener)
{
    setScreen(opener.screen());
    showWithin(opener.screen()->availableGeometry());
}

void ReferencePopup::showWithin(const QRect &available)
{
    // The faces that stand in for "MS Sans Serif" run wider than it; one step for every cell.
    const QList<QLabel *> cells = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    fitGridCaptions(QList<QWidget *>(cells.cbegin(), cells.cend()));
    // On a screen smaller than the popup, the popup takes the screen and its grid scrolls.
    placeWithin(*this, available);
    showActive(*this);
}

void ReferencePopup::addCells(std::span<const Cell> table)
{
    for (const Cell &cell : table) {
        const QString text = QString::fromUtf8(cell.text);
        QLabel *const label =
            cell.spokenList ? new SpokenListLabel(text, this) : new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(cell.name));
        label->setPalette(cellPalette());
        label->setGeometry(twipsRect(cell.left, cell.top, cell.width, cell.height));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        label->setFont(msSansSerif(cell.points, cell.weight == Cell::Weight::Bold));
        label->setAlignment(
            (cell.alignment == Cell::Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft)
            | Qt::AlignTop);
        label->setWordWrap(true);
        // The text starts just inside the border, as the grids were laid out for: one pixel
        // clear of the lines, no more.
        label->setIndent(0);
        label->setMargin(1);
    }
}

QLabel *ReferencePopup::cell(const char *name) const
{
    QLabel *const label =
        findChild<QLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(label);
    return label;
}

QPushButton *ReferencePopup::detailsButton(const QString &text, int left, int top, int width,
                                           int height)
{
    auto *const button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("CmdUitgebreid"));
    button->setPalette(buttonPalette());
    button->setGeometry(twipsRect(left, top, width, height));
    button->setFont(msSansSerif(9.75));
    button->setFocus();
    return button;
}

void ReferencePopup::keyPressEvent(QKeyEvent *event)
{
    if (pressFocusedButtonOnEnter(*this, *event))
        return;
    if (closeOnEscape(*this, m_page, *event))
        return;
    QWidget::keyPressEvent(event);
}

// A cell's text as one spoken line: its lines trimmed, a comma between two, and a heading's
// closing colon left off.
static QString spokenText(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString &line : lines)
        line = line.trimmed();
    QString spoken = lines.join(QStringLiteral(", "));
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken;
}

void ReferencePopup::nameAfterHeadings(std::span<const HeadedCell> table)
{
    for (const HeadedCell &headed : table) {
        QStringList headings;
        for (const char *heading : headed.headings) {
            if (heading)
                headings.append(spokenText(cell(heading)->text()));
        }
        QLabel *const label = cell(headed.name);
        label->setAccessibleName(headings.join(QStringLiteral(", ")) + QStringLiteral(" : ")
                                 + spokenText(label->text()));
    }
}

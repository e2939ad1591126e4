#include "windows/referencepopup.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/screen.h"
#include "kit/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {
// The cells and the button of the popups stand on a fixed light grey; their texts and lines
// are drawn in a fixed black on it (a contrast of 15.9 to 1), whatever the theme's colours.
// The window around them follows the theme.
//
// The fixed colours are given to these two classes for the whole program, so every cell and
// button of every opening shares one palette (and the style's cached drawings of it) instead
// of a palette of its own.
class GridCell final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

class GridButton final : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};

// The style's own light palette, with the fixed colours in the roles that `background` and
// `foreground` name, so that nothing of these controls changes with a dark theme: the
// button's bevel and outline come from that palette too.
QPalette fixedPalette(QPalette::ColorRole background, QPalette::ColorRole foreground)
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(background, fixedBackground());
    palette.setColor(foreground, fixedForeground());
    // Every role is given: nothing is left to be taken from the window, and the widgets of
    // these classes share this palette as it is.
    palette.setResolveMask(0);
    return palette;
}

// Idempotent: setting a class's palette is itself announced as a palette change.
void setFixedPalettes()
{
    if (QApplication::palette("GridCell").color(QPalette::Window) != fixedBackground())
        QApplication::setPalette(fixedPalette(QPalette::Window, QPalette::WindowText), "GridCell");
    if (QApplication::palette("GridButton").color(QPalette::Button) != fixedBackground())
        QApplication::setPalette(fixedPalette(QPalette::Button, QPalette::ButtonText),
                                 "GridButton");
}

// Setting the application's palette (a theme's change does) resets every class's palette.
class FixedColours final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            setFixedPalettes();
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void installFixedColours()
{
    setFixedPalettes();
    qApp->installEventFilter(new FixedColours(qApp));
}

QColor fixedBackground()
{
    return QColor(224, 224, 224);
}

QColor fixedForeground()
{
    return QColor(Qt::black);
}

ReferencePopup::ReferencePopup(ActivationTracker &activation, QWidget &page, const QString &name,
                               QSize clientTwips)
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
    show();
    // The focus shown from the first moment, not only after a first Tab (showing clears it).
    setAttribute(Qt::WA_KeyboardFocusChange);
    activateWindow();
}

void ReferencePopup::addCells(std::span<const Cell> table)
{
    for (const Cell &cell : table) {
        auto *const label = new GridCell(QString::fromUtf8(cell.text), this);
        label->setObjectName(QString::fromLatin1(cell.name));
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
    auto *const button = new GridButton(text, this);
    button->setObjectName(QStringLiteral("CmdUitgebreid"));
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

#include "referencepopup.moc"

#include "windows/referencepopup.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/screen.h"
#include "kit/twips.h"
#include "kit/windowbuffer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include <algorithm>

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

// Whether the label's text, wrapped, lies whole within the label's border.
static bool textFitsCell(const QLabel *label)
{
    const int margin = label->margin();
    const QRect cell = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect text =
        QFontMetrics(label->font())
            .boundingRect(cell, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return text.width() <= cell.width() && text.height() <= cell.height();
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
    if (QWidget *const openerWindow = opener.window(); !m_page || openerWindow != m_page->window())
        giveBackBufferWhileCovered(*openerWindow, *this);
}

void ReferencePopup::showWithin(const QRect &available)
{
    fitTexts();
    // On a screen smaller than the popup, the popup takes the screen and its grid scrolls.
    placeWithin(*this, available);
    show();
    // While a popup hides the page whole (the detailed surgery list does), the page need not
    // keep its pixels.
    if (m_page)
        giveBackBufferWhileCovered(*m_page->window(), *this);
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

// The faces that stand in for "MS Sans Serif" run wider than it. Where a text would not fit
// its cell, the window's texts are condensed just enough, keeping face and weight (and the
// size, unless condensing alone is not enough).
void ReferencePopup::fitTexts()
{
    const QList<QLabel *> labels = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    if (std::all_of(labels.cbegin(), labels.cend(), textFitsCell))
        return;
    // One step for every cell, so that the grid keeps one look.
    QList<QFont> fonts;
    for (const QLabel *label : labels)
        fonts.append(label->font());
    for (int step = 1;; ++step) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (const std::optional<QFont> font = condensed(fonts.at(i), step))
                labels.at(i)->setFont(*font);
            else
                return; // as small as it goes
        }
        if (std::all_of(labels.cbegin(), labels.cend(), textFitsCell))
            return;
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

#include "referencepopup.moc"

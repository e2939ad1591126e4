#include "reference/referencepopup.h"

#include "app/activation.h"
#include "app/fonts.h"
#include "app/keyboard.h"
#include "questionnaire/pageframe.h"
#include "questionnaire/registry.h"
#include "questionnaire/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>

static QColor lichtgrijs()
{
    return QColor(224, 224, 224);
}

static constexpr int smalsteTekst = 85; // percent: narrower would no longer read as the face

// Whether the label's text, wrapped, lies whole within the label's border.
static bool tekstPastInCel(const QLabel *label)
{
    const int marge = label->margin();
    const QRect cel = label->contentsRect().adjusted(marge, marge, -marge, -marge);
    const QRect tekst = QFontMetrics(label->font())
                            .boundingRect(cel, int(label->alignment()) | Qt::TextWordWrap,
                                          label->text());
    return tekst.width() <= cel.width() && tekst.height() <= cel.height();
}

ReferencePopup::ReferencePopup(const QString &naam, QSize clientTwips)
{
    setObjectName(naam);
    setWindowTitle(QStringLiteral("Form1")); // never shown: there is no title bar
    // A tool window has no task-bar entry; it can still become the active window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(clientTwips.width(), clientTwips.height()));

    // The dismissal: any other window of this program becoming active closes the popup.
    ActivationTracker &activation = registry().activation();
    connect(&activation, &ActivationTracker::activated, this, [this](QWidget *window) {
        if (window != this)
            close();
    });
    // Nor does a popup outlive the pages.
    connect(&activation, &QObject::destroyed, this, &QWidget::close);
}

void ReferencePopup::toon(const QWidget &opener)
{
    const QRect scherm = opener.screen()->availableGeometry();
    setScreen(opener.screen());
    QRect plaats(QPoint(), size());
    plaats.moveCenter(scherm.center());
    // A window larger than the screen keeps its top left corner on it, so that what it
    // shows starts where the user can read it.
    plaats.moveTopLeft(QPoint(std::max(plaats.left(), scherm.left()),
                              std::max(plaats.top(), scherm.top())));
    move(plaats.topLeft());
    pasTekstenIn();
    show();
    activateWindow();
}

void ReferencePopup::cellen(std::span<const Cel> tabel)
{
    for (const Cel &cel : tabel) {
        auto *const label = new QLabel(QString::fromUtf8(cel.tekst), this);
        label->setObjectName(QString::fromLatin1(cel.naam));
        label->setGeometry(twipsRect(cel.left, cel.top, cel.width, cel.height));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, lichtgrijs());
        label->setPalette(palette);
        label->setFont(msSansSerif(cel.punten, cel.gewicht == Cel::Gewicht::Vet));
        label->setAlignment((cel.uitlijning == Cel::Uitlijning::Gecentreerd ? Qt::AlignHCenter
                                                                            : Qt::AlignLeft)
                            | Qt::AlignTop);
        label->setWordWrap(true);
        // The text starts just inside the border, as the grids were laid out for: one pixel
        // clear of the lines, no more.
        label->setIndent(0);
        label->setMargin(1);
    }
}

// The faces that stand in for "MS Sans Serif" run wider than it. Where a text would not fit
// its cell, the window's texts are condensed just enough, keeping face, size and weight.
void ReferencePopup::pasTekstenIn()
{
    const QList<QLabel *> labels = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (int breedte = 100; breedte >= smalsteTekst; --breedte) {
        for (QLabel *label : labels) {
            QFont font = label->font();
            font.setStretch(breedte);
            label->setFont(font);
        }
        if (std::all_of(labels.cbegin(), labels.cend(), tekstPastInCel))
            return;
    }
}

QLabel *ReferencePopup::cel(const char *naam) const
{
    QLabel *const label =
        findChild<QLabel *>(QString::fromLatin1(naam), Qt::FindDirectChildrenOnly);
    Q_ASSERT(label);
    return label;
}

QPushButton *ReferencePopup::uitgebreidKnop(const QString &tekst, int left, int top, int width,
                                            int height)
{
    auto *const knop = new QPushButton(tekst, this);
    knop->setObjectName(QStringLiteral("CmdUitgebreid"));
    knop->setGeometry(twipsRect(left, top, width, height));
    knop->setFont(msSansSerif(9.75));
    QPalette palette = knop->palette();
    palette.setColor(QPalette::Button, lichtgrijs());
    knop->setPalette(palette);
    knop->setFocus();
    return knop;
}

void ReferencePopup::keyPressEvent(QKeyEvent *event)
{
    if (pressFocusedButtonOnEnter(*this, *event))
        return;
    // Escape puts a popup away for a keyboard user, as activating the page would; the page
    // behind it becomes the active window again.
    if (event->key() == Qt::Key_Escape) {
        close();
        activateVisiblePage();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReferencePopup::activateVisiblePage()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<PageFrame *>(window) && window->isVisible()) {
            window->activateWindow();
            return;
        }
    }
}

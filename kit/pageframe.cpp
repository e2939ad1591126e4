#include "kit/pageframe.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/platform.h"
#include "kit/screen.h"
#include "kit/taborder.h"
#include "kit/twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleHints>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The pictures fill their buttons and would hide the style's focus frame: draw it on top,
// so that a keyboard user sees which button has the focus.
class PictureButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};
} // namespace

QPushButton *pictureButton(QWidget *parent, Picture picture, QSize pictureSize,
                           const QRect &geometry)
{
    auto *const button = new PictureButton(parent);
    button->setGeometry(geometry);
    button->setIcon(pictureIcon(picture));
    button->setIconSize(pictureSize);
    return button;
}

static QPushButton *arrowButton(QWidget *frame, Picture picture, int left)
{
    QPushButton *const button =
        pictureButton(frame, picture, QSize(80, 40), twipsRect(left, 5040, 1215, 615));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(224, 224, 224));
    button->setPalette(palette);
    return button;
}

PageFrame::PageFrame(PageSet &pages, Page page, const QString &frameCaption,
                     const QString &question, Arrows arrows)
    : Frame1(new PageBox(frameCaption, this))
    , Label1(new QLabel(question, Frame1))
    , CmdVolgende(arrows != Arrows::None ? arrowButton(Frame1, Picture::Next, 6480) : nullptr)
    , CmdVorige(arrows == Arrows::NextAndPrevious ? arrowButton(Frame1, Picture::Previous, 120)
                                                  : nullptr)
    , m_pages(pages)
    , m_page(page)
{
    setWindowTitle(QStringLiteral("Examens préopératifs"));
    resize(twipsSize(8085, 6030));

    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 120, 7815, 5775));

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(120, 360, 7575, 615));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(msSansSerif(9.75, true));
    // A screen reader speaks the window's name as the page opens: the question with its
    // number. The title shown stays the program's.
    if (!frameCaption.isEmpty())
        setAccessibleName(frameCaption + QStringLiteral(" : ") + question);

    if (CmdVolgende) {
        CmdVolgende->setObjectName(QStringLiteral("CmdVolgende"));
        CmdVolgende->setAccessibleName(QStringLiteral("Suivant"));
        connect(CmdVolgende, &QPushButton::clicked, this, &PageFrame::nextClicked);
        ignoreSecondHalfOfDoubleClick(*CmdVolgende);
        CmdVolgende->setFocus();
    }
    if (CmdVorige) {
        CmdVorige->setObjectName(QStringLiteral("CmdVorige"));
        CmdVorige->setAccessibleName(QStringLiteral("Précédent"));
        connect(CmdVorige, &QPushButton::clicked, this, &PageFrame::previousClicked);
        ignoreSecondHalfOfDoubleClick(*CmdVorige);
        QWidget::setTabOrder(CmdVolgende, CmdVorige);
    }

    connect(&m_pages.activation(), &ActivationTracker::activated, this, [this](QWidget *window) {
        if (window == this)
            activated();
    });
}

void PageFrame::showPage()
{
    showBroughtUpBy({});
}

void PageFrame::showBroughtUpBy(const ButtonPress &press)
{
    m_broughtUpBy = press;
    if (!m_placed) {
        m_placed = true;
        // On the screen the user works on, the client area centred; the frame's size is
        // known only once the window is shown.
        placeOn(*this, *workScreen());
    }
    // The page appears in the state that maximaal holds, also where the window system
    // never activates it. A page hidden while maximised and shown again at normal size
    // gets its normal place and size back before it is mapped: Wayland would map it at the
    // maximised size, keep that as its normal size and leave its maximise button dead.
    const bool wasMaximised = windowState().testFlag(Qt::WindowMaximized);
    const QRect normal = normalGeometry();
    applyWindowState();
    if (wasMaximised && !windowState().testFlag(Qt::WindowMaximized) && normal.isValid())
        setGeometry(normal);
    showActive(*this);
}

void PageFrame::activated()
{
    applyWindowState();
}

void PageFrame::applyWindowState()
{
    const bool maximaal = m_pages.maximaal();
    const Qt::WindowStates state = windowState();
    const Qt::WindowStates wanted = maximaal ? (state & ~Qt::WindowMinimized) | Qt::WindowMaximized
                                             : state & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (wanted != state)
        setWindowState(wanted);
}

void PageFrame::rememberWindowState()
{
    m_pages.maximaal() = windowState().testFlag(Qt::WindowMaximized);
}

void PageFrame::goTo(Page target)
{
    m_pages.page(target).showBroughtUpBy(std::exchange(m_lastPress, {}));
    hide();
}

void PageFrame::chainAfterArrows(std::span<QWidget *const> controls)
{
    std::vector<QWidget *> chain;
    if (QWidget *const last = CmdVorige ? CmdVorige : CmdVolgende)
        chain.push_back(last);
    chain.insert(chain.end(), controls.begin(), controls.end());
    chainTabOrder(chain);
}

void PageFrame::chainAfterArrows(std::initializer_list<QWidget *> controls)
{
    chainAfterArrows(std::span<QWidget *const>(controls.begin(), controls.size()));
}

QString quotedCaption(const QString &caption)
{
    return QStringLiteral("« %1 »").arg(caption);
}

QString PageFrame::answeredAs(const QStringList &captions) const
{
    if (captions.isEmpty())
        return Label1->text() + QStringLiteral(" aucun");
    QString words = Label1->text();
    for (const QString &caption : captions)
        words += QStringLiteral("\n    ") + quotedCaption(caption);
    return words;
}

QString PageFrame::answeredAs(const QString &caption) const
{
    if (caption.isEmpty())
        return answeredAs(QStringList());
    return Label1->text() + u' ' + quotedCaption(caption);
}

void PageFrame::ignoreSecondHalfOfDoubleClick(QAbstractButton &button)
{
    m_guardedButtons.append(&button);
    button.installEventFilter(this);
    connect(&button, &QAbstractButton::pressed, this,
            [this] { m_lastPress = std::exchange(m_pressBeingHandled, {}); });
}

void PageFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    m_shownSince.start();
    m_focusSinceShown = focusWidget();
}

std::optional<PageFrame::ButtonPress> PageFrame::buttonPress(const QEvent &event)
{
    using By = ButtonPress::By;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return ButtonPress{By::Mouse, static_cast<const QMouseEvent &>(event).globalPosition()};
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent &>(event).key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ButtonPress{By::Keys, {}};
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

bool PageFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_guardedButtons.contains(watched))
        return QWidget::eventFilter(watched, event);
    // The window losing its activation moves no focus within the page.
    if (event->type() == QEvent::FocusOut && watched == m_focusSinceShown
        && static_cast<const QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason)
        m_focusSinceShown = nullptr;
    if (const std::optional<ButtonPress> press = buttonPress(*event)) {
        if (isSecondHalfOfDoubleClick(*watched, *press))
            return true;
        m_pressBeingHandled = *press;
    }
    // A press the button made no pressed of (another mouse button, a second Enter while it
    // animates the first) is over by its release.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        m_pressBeingHandled = {};
    return QWidget::eventFilter(watched, event);
}

// A press so soon after the showing, and where the press that brought the page up was, that
// it belongs to the double click or double key press on the page before.
bool PageFrame::isSecondHalfOfDoubleClick(const QObject &button, const ButtonPress &press) const
{
    const QStyleHints &hints = *QGuiApplication::styleHints();
    if (press.by != m_broughtUpBy.by || !m_shownSince.isValid()
        || m_shownSince.elapsed() >= hints.mouseDoubleClickInterval())
        return false;
    if (press.by == ButtonPress::By::Mouse)
        return (press.globalPosition - m_broughtUpBy.globalPosition).manhattanLength()
            < hints.startDragDistance();
    return &button == m_focusSinceShown;
}

void PageFrame::nextClicked()
{
    rememberWindowState();
    carryOut(decideNext());
}

void PageFrame::previousClicked()
{
    rememberWindowState();
    if (const std::optional<Page> previous = previousPage(m_page))
        goTo(*previous);
}

void PageFrame::carryOut(const Decision &decision)
{
    Platform &platform = m_pages.platform();
    if (const auto *target = std::get_if<Page>(&decision)) {
        goTo(*target);
    } else if (const auto *prompt = std::get_if<Prompt>(&decision)) {
        showPrompt(platform, QString::fromStdString(prompt->text));
    } else if (const auto *refusal = std::get_if<Refusal>(&decision)) {
        const MessageResult answer = platform.showMessage(
            {QString::fromStdString(refusal->caption), QString::fromStdString(refusal->prompt()),
             MessageButtons::YesNo});
        if (answer == MessageResult::Yes)
            platform.endProgram();
    }
}

void PageFrame::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_pages.platform().endProgram();
}

void PageFrame::keyPressEvent(QKeyEvent *event)
{
    if (!pressFocusedButtonOnEnter(*this, *event))
        QWidget::keyPressEvent(event);
}

#include "kit/scherm.h"

#include "kit/pageframe.h"

#include <QApplication>
#include <QCursor>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

QScreen *workScreen()
{
    if (const QWidget *active = QApplication::activeWindow())
        return active->screen();
    if (QScreen *const onderPijl = QGuiApplication::screenAt(QCursor::pos()))
        return onderPijl;
    return QGuiApplication::primaryScreen();
}

// What the window manager puts around a window's client area, before the frame is known:
// nothing for a frameless window, the style's title bar and borders otherwise.
static QSize randVan(const QWidget &window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {0, 0};
    if (window.isVisible())
        return window.frameGeometry().size() - window.size();
    const QStyle *const style = window.style();
    const int rand = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {2 * rand, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 2 * rand};
}

// The window's controls move into a scroll area that fills it; they keep their places
// within the content, which keeps the window's size.
static void maakSchuifbaar(QWidget &window)
{
    if (window.findChild<QScrollArea *>(QStringLiteral("schuifvlak"), Qt::FindDirectChildrenOnly))
        return;
    const QSize inhoudMaat = window.size();
    QWidget *const focus = window.focusWidget();
    auto *const vlak = new QScrollArea(&window);
    vlak->setObjectName(QStringLiteral("schuifvlak"));
    vlak->setFrameShape(QFrame::NoFrame);
    vlak->setFocusPolicy(Qt::StrongFocus); // arrows and page keys scroll
    auto *const inhoud = new QWidget;
    inhoud->setObjectName(QStringLiteral("inhoud"));
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control == vlak)
            continue;
        const QRect plaats = control->geometry();
        const bool zichtbaar = !control->isHidden();
        control->setParent(inhoud);
        control->setGeometry(plaats);
        control->setVisible(zichtbaar);
    }
    inhoud->setFixedSize(inhoudMaat);
    vlak->setWidget(inhoud);
    auto *const indeling = new QVBoxLayout(&window);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(vlak);
    if (focus && focus != &window)
        focus->setFocus();
    else
        vlak->setFocus();
}

void placeWithin(QWidget &window, const QRect &available)
{
    const QSize rand = randVan(window);
    // The room for the client area: the available area less the window manager's frame,
    // most of which (the title bar) lies above the client area.
    const QRect ruimte = available.adjusted(rand.width() / 2, rand.height() - rand.width() / 2,
                                            -(rand.width() - rand.width() / 2), -rand.width() / 2);
    if (window.width() > ruimte.width() || window.height() > ruimte.height()) {
        maakSchuifbaar(window);
        const QSize maat = window.size().boundedTo(ruimte.size());
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(maat); // a window of fixed size stays fixed, at the screen's
        else
            window.resize(maat);
    }
    // The client area centred; a window as large as the room keeps its top left corner in
    // it, so that what it shows starts where the user can read it.
    QRect plaats(QPoint(), window.size());
    plaats.moveCenter(available.center());
    plaats.moveTopLeft(
        QPoint(std::max(plaats.left(), ruimte.left()), std::max(plaats.top(), ruimte.top())));
    window.setGeometry(plaats);
}

void placeOn(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    placeWithin(window, screen.availableGeometry());
}

void activateVisiblePage()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<PageFrame *>(window) && window->isVisible()) {
            window->activateWindow();
            return;
        }
    }
}

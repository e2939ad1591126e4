#include "kit/screen.h"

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
    if (QScreen *const underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

// What the window manager puts around a window's client area, before the frame is known:
// nothing for a frameless window, the style's title bar and borders otherwise.
static QSize frameAround(const QWidget &window)
{
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {0, 0};
    if (window.isVisible())
        return window.frameGeometry().size() - window.size();
    const QStyle *const style = window.style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {2 * frame, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + 2 * frame};
}

// The window's controls move into a scroll area that fills it; they keep their places
// within the content, which keeps the window's size.
static void makeScrollable(QWidget &window)
{
    if (window.findChild<QScrollArea *>(QStringLiteral("scrollArea"), Qt::FindDirectChildrenOnly))
        return;
    const QSize contentsSize = window.size();
    QWidget *const focus = window.focusWidget();
    auto *const area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("scrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::StrongFocus); // arrows and page keys scroll
    auto *const contents = new QWidget;
    contents->setObjectName(QStringLiteral("contents"));
    const QList<QWidget *> controls = window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        if (control == area)
            continue;
        const QRect place = control->geometry();
        const bool visible = !control->isHidden();
        control->setParent(contents);
        control->setGeometry(place);
        control->setVisible(visible);
    }
    contents->setFixedSize(contentsSize);
    area->setWidget(contents);
    auto *const layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    if (focus && focus != &window)
        focus->setFocus();
    else
        area->setFocus();
}

void placeWithin(QWidget &window, const QRect &available)
{
    const QSize frame = frameAround(window);
    // The room for the client area: the available area less the window manager's frame,
    // most of which (the title bar) lies above the client area.
    const QRect room = available.adjusted(frame.width() / 2, frame.height() - frame.width() / 2,
                                          -(frame.width() - frame.width() / 2), -frame.width() / 2);
    if (window.width() > room.width() || window.height() > room.height()) {
        makeScrollable(window);
        const QSize size = window.size().boundedTo(room.size());
        if (window.minimumSize() == window.maximumSize())
            window.setFixedSize(size); // a window of fixed size stays fixed, at the screen's
        else
            window.resize(size);
    }
    // The client area centred; a window as large as the room keeps its top left corner in
    // it, so that what it shows starts where the user can read it.
    QRect place(QPoint(), window.size());
    place.moveCenter(available.center());
    place.moveTopLeft(
        QPoint(std::max(place.left(), room.left()), std::max(place.top(), room.top())));
    window.setGeometry(place);
}

void placeOn(QWidget &window, QScreen &screen)
{
    window.setScreen(&screen);
    placeWithin(window, screen.availableGeometry());
}

void showActive(QWidget &window)
{
    window.show();
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    window.activateWindow();
}

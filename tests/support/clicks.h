#pragma once
// Clicks and typing on the real pages as a user does them, for the GUI tests, the scripted
// user of the benchmarks and the run-time checks alike. Nothing here needs Qt Test, so that
// a measure of the program's memory carries only the program's own libraries: the events
// are made and delivered as Qt Test delivers them to a widget (spontaneous, as from the
// window system, so that a click gives focus as a user's does). A control that is not there
// is a fault of the caller's script and ends the program.

#include "kit/pageframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStyleHints>
#include <QtTest/qtestspontaneevent.h> // header only: marks an event as the window system's

// "DEBUT" ignores a press that comes within the double-click interval of the result
// page's showing. A test that presses it at once, as a user who has read the result would
// later, sets the interval to nothing in its init(); the tests of that guard set their own.
inline void setDoubleClickInterval(int milliseconds = 0)
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(milliseconds);
}

// Sends `event` to `widget` as the window system's.
inline void deliver(QWidget *widget, QEvent &event)
{
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

// A left press and release at `pos` in `widget`.
inline void leftClickAt(QWidget *widget, QPoint pos)
{
    const QPoint inWindow = widget->mapTo(widget->window(), pos);
    const QPoint global = widget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, inWindow, global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    deliver(widget, press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, inWindow, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    deliver(widget, release);
}

// Clicks `button` near its left edge, where an option button has its circle and a check box
// its square; within a push button that is still on the button.
inline void clickButton(QAbstractButton *button)
{
    if (!button)
        qFatal("clickButton: no such button");
    leftClickAt(button, QPoint(8, button->height() / 2));
}

// Clicks the button `index` of an option group, on its circle.
inline void choose(QButtonGroup *group, int index)
{
    if (!group->button(index))
        qFatal("choose: no option %d in %s", index, qPrintable(group->objectName()));
    clickButton(group->button(index));
}

// Clicks a check box, on its square.
inline void tick(QCheckBox *box)
{
    clickButton(box);
}

inline void next(PageFrame &page)
{
    leftClickAt(page.CmdVolgende, page.CmdVolgende->rect().center());
}

inline void previous(PageFrame &page)
{
    leftClickAt(page.CmdVorige, page.CmdVorige->rect().center());
}

// Types `text` into `widget`, one key press and release for each character (digits and
// punctuation, whose key codes are their characters).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        deliver(widget, press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        deliver(widget, release);
    }
}

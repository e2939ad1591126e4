#pragma once
// Driving the real pages as a user does, with the mouse: the clicks that the GUI tests, the
// benchmarks' scripted user and the run-time checks share. Nothing here records a test
// failure, so the benchmarks can use it too; a control that is not there is a fault of the
// caller's script and ends the program.

#include "kit/pageframe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

// "DEBUT" ignores a press that comes within the double-click interval of the result
// page's showing. A test that presses it at once, as a user who has read the result would
// later, sets the interval to nothing in its init(); the tests of that guard set their own.
inline void setDoubleClickInterval(int milliseconds = 0)
{
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(milliseconds);
}

// Clicks `button` near its left edge, where an option button has its circle and a check box
// its square; within a push button that is still on the button.
inline void clickButton(QAbstractButton *button)
{
    if (!button)
        qFatal("clickButton: no such button");
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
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
    QTest::mouseClick(page.CmdVolgende, Qt::LeftButton);
}

inline void previous(PageFrame &page)
{
    QTest::mouseClick(page.CmdVorige, Qt::LeftButton);
}

// The open (visible) top-level window of the kind `Window`, or null.
template <typename Window> Window *openWindow()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *const found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

inline void expectActive(QWidget &page)
{
    QTRY_COMPARE(QApplication::activeWindow(), &page);
    QVERIFY(page.isVisible());
}

// `window` becomes the program's active window again, after another window was.
inline void reactivate(QWidget &window)
{
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    window.activateWindow();
    expectActive(window);
}

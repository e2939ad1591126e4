#pragma once
// Clicks on the real pages as a user makes them, for the GUI tests, the scripted user of the
// benchmarks and the run-time checks alike, through Qt Test's own mouse events. A control
// that is not there is a fault of the caller's script and ends the program.

#include "kit/pageframe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

// A page ignores a press of its arrows or "DEBUT" that comes within the double-click interval
// of its showing, where the press that brought it up was. A test that presses there at once,
// as a user who has read the page would later, sets the interval to nothing in its init();
// the tests of that guard set their own.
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

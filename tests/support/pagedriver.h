#pragma once
// Driving the real pages as a user does, for the GUI tests: the clicks of clicks.h, a key
// pressed where the focus is, and waiting for a window to become the active one.

#include "support/clicks.h"

#include <QApplication>
#include <QTest>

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

// A key pressed and released on whatever control has the keyboard focus, as the user's
// keyboard does.
inline void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *const target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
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

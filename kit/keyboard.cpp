/*
 * Turns Enter into a button press and Escape into closing the window, for the key handling of
 * windows to call.
 */
#include "kit/keyboard.h"

#include <QKeyEvent>
#include <QPushButton>

bool pressFocusedButtonOnEnter(QWidget &window, const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    auto *const button = qobject_cast<QPushButton *>(window.focusWidget());
    if (!enter || !button)
        return false;
    // The click follows a moment later from a timer, after this has returned.
    button->animateClick();
    return true;
}

bool closeOnEscape(QWidget &window, QWidget *page, const QKeyEvent &event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    window.close();
    if (page && page->isVisible())
        page->activateWindow();
    return true;
}

#pragma once
// Finding and clicking the controls of a window by the caption that the user reads, so that
// a test exercises the button a clinician would click, not whatever sits at an index.

#include "support/pagedriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The one checkable or push button of `window` whose caption is `caption`; null, with the
// test failed, when there is none or more than one.
inline QAbstractButton *buttonCaptioned(const QWidget &window, const QString &caption)
{
    QList<QAbstractButton *> found;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->text() == caption)
            found << button;
    }
    if (found.size() != 1) {
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 button(s) captioned \"%2\"").arg(found.size()).arg(caption)),
            __FILE__, __LINE__);
        return nullptr;
    }
    return found.first();
}

// Clicks the option or box captioned `caption`, on its circle or square, as the user does.
// Returns false (the test failed) when no such control is visible.
[[nodiscard]] inline bool clickCaption(const QWidget &window, const QString &caption)
{
    QAbstractButton *const button = buttonCaptioned(window, caption);
    if (!button)
        return false;
    if (!button->isVisibleTo(&window)) {
        QTest::qFail(qPrintable(QStringLiteral("\"%1\" is hidden").arg(caption)), __FILE__,
                     __LINE__);
        return false;
    }
    clickButton(button);
    return true;
}

// The captions of the options and boxes of `window` that are checked, in creation order.
inline QStringList checkedCaptions(const QWidget &window)
{
    QStringList checked;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isCheckable() && button->isChecked())
            checked << button->text();
    }
    return checked;
}

#define CLICK_CAPTION(window, caption)                                                             \
    do {                                                                                           \
        if (!clickCaption((window), (caption)))                                                    \
            return;                                                                                \
    } while (false)

#include "kit/activation.h"

#include <QApplication>
#include <QWindow>

ActivationTracker::ActivationTracker(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationTracker::focusWindowChanged);
}

static QWidget *topLevelWidgetOf(const QWindow *window)
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

void ActivationTracker::focusWindowChanged(QWindow *window)
{
    // No focus window: the user went to another program. Coming back to the same window
    // is no activation.
    if (!window)
        return;
    QWidget *const widget = topLevelWidgetOf(window);
    if (!widget || widget == m_lastActive)
        return;
    m_lastActive = widget;
    Q_EMIT activated(widget);
}

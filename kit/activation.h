#pragma once
// Application-wide activation: a window of this program becoming the program's active
// window. Coming back from another program to the window that was last active is not an
// activation, so the tracker remembers the program's last active window.

#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

class ActivationTracker final : public QObject {
    Q_OBJECT
public:
    explicit ActivationTracker(QObject *parent = nullptr);

    QWidget *lastActive() const { return m_lastActive; }

Q_SIGNALS:
    // `window` is the top-level widget that has just become the program's active window.
    void activated(QWidget *window);

private:
    void focusWindowChanged(QWindow *window);

    QPointer<QWidget> m_lastActive;
};

#pragma once
// A short message for a screen reader alone, about a change away from the focus: a
// notification, which a screen reader speaks as it shows. Nothing on the screen changes.
// It stands in for an announcement, which Qt 6.4 cannot send: it hands a screen reader a
// changed accessible name or description without its text, so Orca says nothing of it.
// Qt 6.8's QAccessibleAnnouncementEvent, sent for the window, replaces this class.

#include <QObject>
#include <QString>

class QWidget;

class SpokenNotice final : public QObject {
    Q_OBJECT
public:
    // The notice belongs to `window`, its parent for a screen reader and its owner.
    explicit SpokenNotice(QWidget &window);

    // Tells a screen reader `message`, again if it is the same as the last one.
    void say(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

#include "windows/spokennotice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QWidget>

namespace {
// The notice as a screen reader sees it: a notification named by its message, in the window.
class NoticeInterface final : public QAccessibleObject {
public:
    NoticeInterface(SpokenNotice &notice, QWidget &window)
        : QAccessibleObject(&notice)
        , m_window(&window)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_window.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? static_cast<SpokenNotice *>(object())->message()
                                         : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> m_window;
};
} // namespace

SpokenNotice::SpokenNotice(QWidget &window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("SpokenNotice"));
    // Qt's cache owns the interface and deletes it with the notice.
    QAccessible::registerAccessibleInterface(new NoticeInterface(*this, window));
}

void SpokenNotice::say(const QString &message)
{
    m_message = message;
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

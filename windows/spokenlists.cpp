#include "windows/spokenlists.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {
class SpokenListInterface;

// An item of a list: a line of the label, which has no object of its own.
class ItemInterface final : public QAccessibleInterface {
public:
    ItemInterface(const SpokenListInterface &list, int index)
        : m_list(list)
        , m_index(index)
    {
    }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text text) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    const SpokenListInterface &m_list;
    const int m_index;
};

// The label as a list named by its heading, with an item for each line; read from the label
// whenever asked, so that it holds however late the list is set.
class SpokenListInterface final : public QAccessibleWidget {
public:
    explicit SpokenListInterface(SpokenListLabel &label)
        : QAccessibleWidget(&label, QAccessible::List)
        , m_label(label)
    {
    }
    ~SpokenListInterface() override
    {
        for (QAccessibleInterface *item : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    const SpokenListLabel &label() const { return m_label; }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? m_label.heading() : QString();
    }
    int childCount() const override { return int(m_label.items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made on first asking and kept, so that an item stays the same object to Qt's cache.
        while (m_items.size() <= index) {
            auto *const item = new ItemInterface(*this, int(m_items.size()));
            QAccessible::registerAccessibleInterface(item);
            m_items.append(item);
        }
        return m_items[index];
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = int(m_items.indexOf(child));
        return index < childCount() ? index : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return child(m_label.current()); }

private:
    const SpokenListLabel &m_label;
    mutable QList<QAccessibleInterface *> m_items;
};

bool ItemInterface::isValid() const
{
    return m_list.isValid() && m_index < m_list.childCount();
}

QWindow *ItemInterface::window() const
{
    return m_list.window();
}

QAccessibleInterface *ItemInterface::parent() const
{
    return QAccessible::queryAccessibleInterface(m_list.object());
}

QString ItemInterface::text(QAccessible::Text text) const
{
    return text == QAccessible::Name ? m_list.label().items().value(m_index) : QString();
}

// A label tells nothing of where its lines stand, and a screen reader needs a place only to
// show the item: the list's own does.
QRect ItemInterface::rect() const
{
    return m_list.rect();
}

QAccessible::State ItemInterface::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = m_list.label().current() == m_index;
    return state;
}
} // namespace

void SpokenListLabel::setSpokenList(const QString &heading, const QStringList &items)
{
    m_heading = heading;
    m_items = items;
    m_current = -1;
}

QAccessibleInterface *spokenListInterface(QObject *object)
{
    auto *const label = qobject_cast<SpokenListLabel *>(object);
    return label ? new SpokenListInterface(*label) : nullptr;
}

SpokenLists::SpokenLists(std::span<const SpokenList> lists)
{
    for (const SpokenList &list : lists) {
        list.label->setSpokenList(list.heading, list.items);
        m_labels.append(list.label);
    }
}

bool SpokenLists::step(const QKeyEvent &event)
{
    const int key = event.key();
    if (key != Qt::Key_Down && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Left)
        return false;
    if (m_list < 0) {
        moveTo(0, 0);
        return true;
    }
    const int last = int(m_labels.size()) - 1;
    int list = m_list;
    int item = m_item;
    if (key == Qt::Key_Down) {
        if (item + 1 < int(m_labels[list]->items().size())) {
            ++item;
        } else if (list < last) {
            ++list;
            item = 0;
        }
    } else if (key == Qt::Key_Up) {
        if (item > 0) {
            --item;
        } else if (list > 0) {
            --list;
            item = int(m_labels[list]->items().size()) - 1;
        }
    } else {
        list = std::clamp(list + (key == Qt::Key_Right ? 1 : -1), 0, last);
        item = 0;
    }
    moveTo(list, item);
    return true;
}

void SpokenLists::moveTo(int list, int item)
{
    if (m_list >= 0)
        m_labels[m_list]->setCurrent(-1);
    m_list = list;
    m_item = item;
    m_labels[list]->setCurrent(item);
    // Said again at the first or the last item, so that a press is never met by silence.
    QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(m_labels[list]);
    if (QAccessibleInterface *const focused = iface ? iface->child(item) : nullptr) {
        QAccessibleEvent focus(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

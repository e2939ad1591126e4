#include "windows/spokenlists.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {
// An item of a list: a line of the label, which has no object of its own.
class ItemInterface final : public QAccessibleInterface {
public:
    ItemInterface(SpokenListInterface &list, int index, const QString &text)
        : m_list(list)
        , m_index(index)
        , m_text(text)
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
    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? m_text : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

private:
    SpokenListInterface &m_list;
    const int m_index;
    const QString m_text;
};
} // namespace

// The label as a list named by its heading, with an item for each line.
class SpokenListInterface final : public QAccessibleWidget {
public:
    SpokenListInterface(QLabel &label, const SpokenList &list)
        : QAccessibleWidget(&label, QAccessible::List)
        , m_heading(list.heading)
    {
        for (const QString &item : list.items) {
            auto *const itemInterface = new ItemInterface(*this, int(m_items.size()), item);
            QAccessible::registerAccessibleInterface(itemInterface);
            m_items.append(itemInterface);
        }
    }
    ~SpokenListInterface() override
    {
        for (QAccessibleInterface *item : std::as_const(m_items))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? m_heading : QString();
    }
    int childCount() const override { return int(m_items.size()); }
    QAccessibleInterface *child(int index) const override { return m_items.value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(m_items.indexOf(child));
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return child(current); }

    int current = -1; // the item the arrows are on, or none

private:
    const QString m_heading;
    QList<QAccessibleInterface *> m_items;
};

bool ItemInterface::isValid() const
{
    return m_list.isValid();
}

QWindow *ItemInterface::window() const
{
    return m_list.window();
}

QAccessibleInterface *ItemInterface::parent() const
{
    return &m_list;
}

// The lines are not measured: the item stands where its list does.
QRect ItemInterface::rect() const
{
    return m_list.rect();
}

QAccessible::State ItemInterface::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.focused = m_list.current == m_index;
    return state;
}

SpokenLists::SpokenLists(std::span<const SpokenList> lists)
{
    for (const SpokenList &list : lists) {
        auto *const iface = new SpokenListInterface(*list.label, list);
        QAccessible::registerAccessibleInterface(iface);
        m_lists.append(iface);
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
    const int last = int(m_lists.size()) - 1;
    int list = m_list;
    int item = m_item;
    if (key == Qt::Key_Down) {
        if (item + 1 < m_lists[list]->childCount()) {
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
            item = m_lists[list]->childCount() - 1;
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
        m_lists[m_list]->current = -1;
    m_list = list;
    m_item = item;
    m_lists[list]->current = item;
    // Said again at the first or the last item, so that a press is never met by silence.
    QAccessibleEvent focus(m_lists[list]->child(item), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

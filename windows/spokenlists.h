#pragma once
// Labels that each show a list, an item a line, told to a screen reader as lists whose
// items the arrow keys read one at a time, while the window keeps the focus and nothing on
// the screen changes: Down and Up step through the items of all the lists in turn, Right
// and Left go to the first item of the next or the previous list.

#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>

class QAccessibleInterface;
class QKeyEvent;

// A label told to a screen reader as a list named by its heading, with an item for each
// line; drawn as any label.
class SpokenListLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setSpokenList(const QString &heading, const QStringList &items);
    const QString &heading() const { return m_heading; }
    const QStringList &items() const { return m_items; }

    // The item the arrows are on, or -1 for none.
    int current() const { return m_current; }
    void setCurrent(int item) { m_current = item; }

private:
    QString m_heading;
    QStringList m_items;
    int m_current = -1;
};

// A screen reader's view of `object` when it is a SpokenListLabel, made whenever Qt first
// asks, before or after its list is set; else none. For the program's accessibility factory.
QAccessibleInterface *spokenListInterface(QObject *object);

struct SpokenList {
    SpokenListLabel *label;
    QString heading; // the list's name
    QStringList items;
};

class SpokenLists final {
public:
    explicit SpokenLists(std::span<const SpokenList> lists);

    // Moves to another item for an arrow key and tells a screen reader; false for any
    // other key.
    bool step(const QKeyEvent &event);

private:
    void moveTo(int list, int item);

    QList<SpokenListLabel *> m_labels;
    int m_list = -1; // none before the first arrow
    int m_item = -1;
};

#pragma once
// Labels that each show a list, an item a line, told to a screen reader as lists whose
// items the arrow keys read one at a time, while the window keeps the focus and nothing on
// the screen changes: Down and Up step through the items of all the lists in turn, Right
// and Left go to the first item of the next or the previous list.

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

class QKeyEvent;
class QLabel;
class SpokenListInterface;

struct SpokenList {
    QLabel *label;
    QString heading; // the list's name
    QStringList items;
};

class SpokenLists final {
public:
    // Before anything tells a screen reader of the labels: its view of them is made here, and
    // Qt's cache owns it from then on, deleting it with the labels.
    explicit SpokenLists(std::span<const SpokenList> lists);

    // Moves to another item for an arrow key and tells a screen reader; false for any
    // other key.
    bool step(const QKeyEvent &event);

private:
    void moveTo(int list, int item);

    QList<SpokenListInterface *> m_lists; // owned by Qt's cache
    int m_list = -1;                      // none before the first arrow
    int m_item = -1;
};

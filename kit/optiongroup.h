#pragma once
// Indexed option groups and check boxes laid out from tables in twips.

#include "core/codes.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QButtonGroup;
class QCheckBox;

struct ControlRow {
    const char *caption;          // UTF-8
    int left, top, width, height; // twips, relative to the container
};

// The controls of one question, or of one group of options: a widget that draws nothing,
// spanning them, named by the question for a screen reader, which says the name once as the
// focus enters the group and then each control with its caption and state alone. The
// group's controls are its children, so their number and order are the group's own.
class ControlGroup final : public QWidget {
    Q_OBJECT
public:
    // `area`, in `container`'s pixels, spans the controls to come.
    ControlGroup(QWidget *container, const QString &name, const QString &question,
                 const QRect &area);
};

// The place of `row` in pixels, relative to its container.
QRect rowRect(const ControlRow &row);
// The area that `rows` span, in pixels, relative to their container; `rowOf` gives the
// ControlRow of each of them.
template <typename Rows, typename RowOf = std::identity>
QRect rowsArea(const Rows &rows, RowOf rowOf = {})
{
    QRect area;
    for (const auto &entry : rows)
        area |= rowRect(std::invoke(rowOf, entry));
    return area;
}

// One exclusive group of option buttons in `container`, in a group of their own named by
// `question` (its object name `nameGroup`), the button of row i having the id i; object
// names are `name(i)`.
QButtonGroup *optionGroup(QWidget *container, const QString &name, const QString &question,
                          std::span<const ControlRow> rows);

// Runs `chosen` with the button's id whenever a button of `group` becomes checked, however
// that came about: a click, a key, the program, or an assistive technology's toggle, which
// checks a button without any click. A button becoming unchecked raises nothing.
void onChosen(QButtonGroup *group, const std::function<void(int)> &chosen);

// Deselects every button of the group, from the program: no choice handling runs. The
// group is then entered by Tab at its first button again, as on a fresh page.
void deselectAll(QButtonGroup &group);

// The group of a page's check boxes, spanning the rows of `table`, whose entries each have
// a `row`.
template <typename Table>
ControlGroup *checkBoxGroup(QWidget *container, const QString &question, const Table &table)
{
    const QRect area = rowsArea(table, [](const auto &entry) { return entry.row; });
    return new ControlGroup(container, QStringLiteral("CheckBoxes"), question, area);
}

// A check box in `group`, `row` giving its place in the group's container.
QCheckBox *checkBox(ControlGroup *group, const QString &name, const ControlRow &row);

// The check box in `group` of the entry of `table` whose `box` is `member`; the entries each
// have a `box`, a `name` and a `row`.
template <typename Table, typename Member>
QCheckBox *checkBoxFor(ControlGroup *group, const Table &table, Member member)
{
    for (const auto &entry : table) {
        if (entry.box == member)
            return checkBox(group, QString::fromLatin1(entry.name), entry.row);
    }
    return nullptr;
}

// An option group whose choice records its code in `field` (a field of the page that owns
// `container`, so it outlives the group).
QButtonGroup *codedOptionGroup(QWidget *container, const QString &name, const QString &question,
                               std::span<const ControlRow> rows, CodedGroup codedGroup,
                               Code &field);

// The caption of the button whose choice records `code`; empty for a code of no button.
QString captionForCode(std::span<const ControlRow> rows, CodedGroup codedGroup, Code code);

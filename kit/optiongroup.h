#pragma once
// Indexed option groups and check boxes laid out from tables in twips. Each button is
// described by `question`, the page's question, which a screen reader tells with its answer.

#include "core/codes.h"

#include <QString>

#include <functional>
#include <span>

class QButtonGroup;
class QCheckBox;
class QWidget;

struct ControlRow {
    const char *caption;          // UTF-8
    int left, top, width, height; // twips, relative to the container
};

// One exclusive group of option buttons in `container`, the button of row i having the id
// i; object names are `name(i)`.
QButtonGroup *optionGroup(QWidget *container, const QString &name, std::span<const ControlRow> rows,
                          const QString &question);

// Runs `chosen` with the button's id whenever a button of `group` becomes checked, however
// that came about: a click, a key, the program, or an assistive technology's toggle, which
// checks a button without any click. A button becoming unchecked raises nothing.
void onChosen(QButtonGroup *group, const std::function<void(int)> &chosen);

// Deselects every button of the group, from the program: no choice handling runs. The
// group is then entered by Tab at its first button again, as on a fresh page.
void deselectAll(QButtonGroup &group);

QCheckBox *checkBox(QWidget *container, const QString &name, const ControlRow &row,
                    const QString &question);

// An option group whose choice records its code in `field` (a field of the page that owns
// `container`, so it outlives the group).
QButtonGroup *codedOptionGroup(QWidget *container, const QString &name,
                               std::span<const ControlRow> rows, const QString &question,
                               CodedGroup codedGroup, Code &field);

// The caption of the button whose choice records `code`; empty for a code of no button.
QString captionForCode(std::span<const ControlRow> rows, CodedGroup codedGroup, Code code);

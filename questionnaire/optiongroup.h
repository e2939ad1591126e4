#pragma once
// Indexed option groups and check boxes laid out from tables in twips.

#include <QString>

#include <span>

class QButtonGroup;
class QCheckBox;
class QWidget;

struct ControlRow {
    const char *caption; // UTF-8
    int left, top, width, height; // twips, relative to the container
};

// One exclusive group of option buttons in `container`, the button of row i having the id
// i; object names are `name(i)`. Its idClicked runs only when the user chooses a button.
QButtonGroup *optionGroup(QWidget *container, const QString &name, std::span<const ControlRow> rows);

// Deselects every button of the group, from the program: no click handling runs.
void deselectAll(QButtonGroup &group);

QCheckBox *checkBox(QWidget *container, const QString &name, const ControlRow &row);

#include "questionnaire/codes.h"

// An option group whose choice records its code in `field` (a field of the page that owns
// `container`, so it outlives the group).
QButtonGroup *codedOptionGroup(QWidget *container, const QString &name,
                               std::span<const ControlRow> rows, OptieGroep groep, Code &field);

/*
 * Builds option buttons and check boxes from rows in twips and ties option choices to codes. A
 * ControlGroup spanning the rows is made first, then the controls are placed in it as its
 * children; option buttons also join a QButtonGroup with their row index as id. onChosen passes
 * that id on, codedOptionGroup turns it into the code kept in the caller's field, and
 * captionForCode goes back from a code to its row's caption.
 */
#include "kit/optiongroup.h"

#include "kit/fonts.h"
#include "kit/twips.h"

#include <type_traits>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
// A check box or option button whose caption wraps within its width, for the captions
// laid out on two lines.
template <typename Base> class Wrapping final : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent *) override
    {
        constexpr bool isCheckBox = std::is_same_v<Base, QCheckBox>;
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        const QString caption = option.text;
        // With no text the style draws the indicator alone; its own caption would not wrap and
        // would show beneath the wrapped one.
        option.text.clear();
        option.state &= ~QStyle::State_HasFocus; // drawn around the caption below
        painter.drawControl(isCheckBox ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, option);

        option.text = caption;
        const QRect textRect = this->style()->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option,
            this);
        // The same flags as captionOf in kit/fonts.cpp measures with; if the two differed,
        // captions would be fitted for another layout than the one drawn.
        const int flags =
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        painter.drawItemText(textRect, flags, option.palette, this->isEnabled(), caption,
                             QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // A pixel wider than the words on each side, then cut to the control, outside which
            // nothing is painted.
            focus.rect =
                painter.boundingRect(textRect, flags, caption).adjusted(-1, 0, 1, 0) & this->rect();
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};
} // namespace

ControlGroup::ControlGroup(QWidget *container, const QString &name, const QString &question,
                           const QRect &area)
    : QWidget(container)
{
    setObjectName(name);
    setGeometry(area);
    setAccessibleName(question);
}

QRect rowRect(const ControlRow &row)
{
    return twipsRect(row.left, row.top, row.width, row.height);
}

// The group must already have its position, which is taken off the row's: a row at x 100 in a
// group at x 90 stands at x 10.
template <typename Button>
static Button *button(ControlGroup *group, const QString &name, const ControlRow &row)
{
    auto *const control = new Wrapping<Button>(QString::fromUtf8(row.caption), group);
    control->setObjectName(name);
    // Where the row puts it in the group's container, which is where the user sees it.
    control->setGeometry(rowRect(row).translated(-group->pos()));
    control->setFont(msSansSerif(9.75));
    return control;
}

QButtonGroup *optionGroup(QWidget *container, const QString &name, const QString &question,
                          std::span<const ControlRow> rows)
{
    auto *const options =
        new ControlGroup(container, name + QStringLiteral("Group"), question, rowsArea(rows));
    auto *const group = new QButtonGroup(container);
    group->setObjectName(name);
    int index = 0;
    for (const ControlRow &row : rows) {
        auto *const option =
            button<QRadioButton>(options, QStringLiteral("%1(%2)").arg(name).arg(index), row);
        // The id has to be the row index, since codeForIndex is asked with it.
        group->addButton(option, index);
        ++index;
    }
    return group;
}

void onChosen(QButtonGroup *group, const std::function<void(int)> &chosen)
{
    // A choice moving from 0 to 2 toggles both buttons, and only 2 is passed on. The lambda keeps
    // its own copy of `chosen`, which may be gone once this returns.
    QObject::connect(group, &QButtonGroup::idToggled, group, [chosen](int id, bool checked) {
        if (checked)
            chosen(id);
    });
}

void deselectAll(QButtonGroup &group)
{
    // An exclusive group keeps one button checked; lift that while clearing.
    group.setExclusive(false);
    const auto buttons = group.buttons();
    // onChosen drops these toggles, so a code that codedOptionGroup recorded earlier stays in its
    // field.
    for (QAbstractButton *option : buttons)
        option->setChecked(false);
    group.setExclusive(true);
    // Checking a button takes the others out of the Tab chain, so that Tab enters the
    // group at its choice; with no choice left, every button is in it again.
    for (QAbstractButton *option : buttons)
        option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus));
}

QCheckBox *checkBox(ControlGroup *group, const QString &name, const ControlRow &row)
{
    return button<QCheckBox>(group, name, row);
}

QButtonGroup *codedOptionGroup(QWidget *container, const QString &name, const QString &question,
                               std::span<const ControlRow> rows, CodedGroup codedGroup, Code &field)
{
    QButtonGroup *const group = optionGroup(container, name, question, rows);
    // An index without a code leaves the field as it was.
    onChosen(group, [codedGroup, &field](int index) {
        if (const auto code = codeForIndex(codedGroup, index))
            field = *code;
    });
    return group;
}

QString captionForCode(std::span<const ControlRow> rows, CodedGroup codedGroup, Code code)
{
    // Where several rows share a code, the first gives the caption.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (codeForIndex(codedGroup, int(index)) == code)
            return QString::fromUtf8(rows[index].caption);
    }
    return {};
}

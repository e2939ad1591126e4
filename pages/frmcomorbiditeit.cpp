/*
 * Builds the comorbidity page from constant tables and keeps its check boxes, sub-options and
 * answer flags in step. The constructor makes the boxes, then the frames and groups that stand
 * over them, then connects the handlers. A toggled box writes its flag; where it has sub-options,
 * unticking it also clears their group and flags. In the other direction, choosing a sub-option
 * writes its flags first and then ticks the box. `caption` reads the same tables without needing a
 * page.
 */
#include "pages/frmcomorbiditeit.h"

#include "kit/optiongroup.h"
#include "kit/taborder.h"
#include "kit/twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>

#include <utility>
#include <vector>

namespace {
using Field = bool ComorbiditeitAnswers::*;

// Ties a check box to its flag, its place and its sub-options. The pointers to members let the
// table be constant and exist before any page does; a page resolves them with `this->*`. A new row
// also needs its member in the class and its entry in the constructor's initialiser list.
struct Comorbidity {
    QCheckBox *const FrmComorbiditeit::*box;
    Field field;
    const char *name;
    ControlRow row;
    QButtonGroup *const FrmComorbiditeit::*subOptions =
        nullptr; // the box's group, where it has one
};

// In tab order: the left column top to bottom, then the right one.
constexpr Comorbidity comorbidities[] = {
    {&FrmComorbiditeit::ChkHypertensie,
     &ComorbiditeitAnswers::hypertensie,
     "ChkHypertensie",
     {"hypertension sévère", 600, 1215, 2175, 240}},
    {&FrmComorbiditeit::ChkHartlijden,
     &ComorbiditeitAnswers::hartlijden,
     "ChkHartlijden",
     {"cardiopathie ischémique", 600, 1715, 2535, 240}},
    {&FrmComorbiditeit::ChkRevascularisatie,
     &ComorbiditeitAnswers::revascularisatie,
     "ChkRevascularisatie",
     {"revascularisation", 850, 2065, 2040, 240}},
    {&FrmComorbiditeit::ChkHartfalen,
     &ComorbiditeitAnswers::hartfalen,
     "ChkHartfalen",
     {"décompensation cardiaque", 600, 2565, 2775, 255}},
    {&FrmComorbiditeit::ChkTia_cva,
     &ComorbiditeitAnswers::tia_cva,
     "ChkTia_cva",
     {"antécédent AIT/AVC", 600, 3065, 2895, 255}},
    {&FrmComorbiditeit::ChkDiabetes,
     &ComorbiditeitAnswers::diabetes,
     "ChkDiabetes",
     {"diabète", 600, 3565, 1215, 240},
     &FrmComorbiditeit::OptInsuline},
    {&FrmComorbiditeit::ChkNierlijden,
     &ComorbiditeitAnswers::nierlijden,
     "ChkNierlijden",
     {"insuffisance rénale", 4035, 1215, 2175, 240},
     &FrmComorbiditeit::OptNierlijden},
    {&FrmComorbiditeit::ChkLonglijden,
     &ComorbiditeitAnswers::longlijden,
     "ChkLonglijden",
     {"insuffisance pulmonaire", 4035, 2615, 2655, 240},
     &FrmComorbiditeit::OptLonglijden},
    {&FrmComorbiditeit::ChkAnemie,
     &ComorbiditeitAnswers::anemie,
     "ChkAnemie",
     {"antécédent d'anémie ou perte de sang récente", 4035, 3955, 3375, 480}},
    {&FrmComorbiditeit::ChkLeverziekte,
     &ComorbiditeitAnswers::leverziekte,
     "ChkLeverziekte",
     {"maladie hépatique ou éthylisme", 4035, 4695, 3255, 240}},
};

// Places are relative to the sub-frame, so each group starts at 0, 0. The order matters: the
// choose functions and `subOptionFlags` go by position, index 1 here being "insulino dépendant".
constexpr ControlRow insulineOptions[] = {
    {"non insulino dépendant", 0, 0, 2400, 255},
    {"insulino dépendant", 0, 300, 2055, 255},
};
constexpr ControlRow nierlijdenOptions[] = {
    {"créatinine connue <= 2", 0, 0, 2535, 255},
    {"créatinine connue > 2", 0, 300, 2535, 255},
    {"créatinine non connue", 0, 600, 2415, 255},
};
constexpr ControlRow longlijdenOptions[] = {
    {"BPCO modéré, asthme, syndrome pulmonaire restrictif", 0, 0, 3135, 510},
    {"sévère (ASA 3)", 0, 540, 1815, 255},
};

// The sub-options that record a flag of their own, beside their box's.
struct SubOptionFlag {
    Field box;
    Field field;
    const ControlRow &row;
};
using C = ComorbiditeitAnswers;
// Options that set no flag are left out: "non insulino dépendant", "créatinine connue <= 2" and
// "créatinine non connue". The captions are references into the option arrays, so the wording is
// kept in one place.
const SubOptionFlag subOptionFlags[] = {
    {&C::diabetes, &C::insulinedependent, insulineOptions[1]},
    {&C::nierlijden, &C::creat_2, nierlijdenOptions[1]},
    {&C::longlijden, &C::matig, longlijdenOptions[0]},
    {&C::longlijden, &C::ernstig, longlijdenOptions[1]},
};

// What a screen reader says of a sub-option's group as the focus enters it: choosing one
// ticks the box.
QString ticks(const QCheckBox *box)
{
    return QStringLiteral("coche la case ") + quotedCaption(box->text());
}

// A frame without caption or border: it only holds the buttons of one group.
QWidget *subFrame(QWidget *frame1, const QString &name, const QRect &geometry)
{
    // Qt deletes the frame together with its parent, so the page can keep a plain pointer to it.
    auto *const frame = new QWidget(frame1);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}
} // namespace

// Members are initialised in the order in which the class declares them, and this list depends on
// it: a group of sub-options needs its frame, and also its check box, whose caption goes into the
// group's spoken text.
FrmComorbiditeit::FrmComorbiditeit(PageSet &pages)
    : PageFrame(pages, Page::Comorbiditeit, QStringLiteral("Question 5"),
                QStringLiteral("Quelles comorbidités chez ce patient?"), Arrows::NextAndPrevious)
    // Made before the sub-options' frames, which stand over it.
    , m_boxes(checkBoxGroup(Frame1, Label1->text(), comorbidities))
    , ChkHypertensie(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkHypertensie))
    , ChkHartlijden(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkHartlijden))
    , ChkRevascularisatie(
          checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkRevascularisatie))
    , ChkHartfalen(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkHartfalen))
    , ChkTia_cva(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkTia_cva))
    , ChkDiabetes(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkDiabetes))
    , ChkNierlijden(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkNierlijden))
    , ChkLonglijden(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkLonglijden))
    , ChkAnemie(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkAnemie))
    , ChkLeverziekte(checkBoxFor(m_boxes, comorbidities, &FrmComorbiditeit::ChkLeverziekte))
    , Frame2(subFrame(Frame1, QStringLiteral("Frame2"), twipsRect(850, 3865, 2880, 855)))
    , Frame3(subFrame(Frame1, QStringLiteral("Frame3"), twipsRect(4285, 1515, 2775, 975)))
    , Frame4(subFrame(Frame1, QStringLiteral("Frame4"), twipsRect(4285, 2915, 3255, 855)))
    , OptInsuline(
          optionGroup(Frame2, QStringLiteral("OptInsuline"), ticks(ChkDiabetes), insulineOptions))
    , OptNierlijden(optionGroup(Frame3, QStringLiteral("OptNierlijden"), ticks(ChkNierlijden),
                                nierlijdenOptions))
    , OptLonglijden(optionGroup(Frame4, QStringLiteral("OptLonglijden"), ticks(ChkLonglijden),
                                longlijdenOptions))
{
    // The focus goes from `CmdVorige` through the boxes in table order, and only then through the
    // sub-options, group by group; a group does not follow its own box directly.
    std::vector<QWidget *> tabOrder{CmdVorige};
    for (const Comorbidity &comorbidity : comorbidities)
        tabOrder.push_back(this->*comorbidity.box);
    connectSubOptions();
    for (QButtonGroup *group : subOptionGroups()) {
        const auto buttons = group->buttons();
        tabOrder.insert(tabOrder.end(), buttons.begin(), buttons.end());
    }
    chainTabOrder(tabOrder);

    // Handling the toggle, not the click: a box that the program changes is handled as a
    // click would be, inside the handling that changed it.
    for (const Comorbidity &comorbidity : comorbidities) {
        QCheckBox *const box = this->*comorbidity.box;
        // These three are connected by `coupleSubOptions` below, whose handler writes the box's
        // flag too.
        if (box == ChkDiabetes || box == ChkNierlijden || box == ChkLonglijden)
            continue;
        connect(box, &QCheckBox::toggled, this,
                [this, field = comorbidity.field](bool checked) { this->*field = checked; });
    }
    // The last argument lists the flags that unticking the box must reset; a sub-option without a
    // flag is just deselected.
    coupleSubOptions(ChkDiabetes, &C::diabetes, OptInsuline, {&C::insulinedependent});
    coupleSubOptions(ChkNierlijden, &C::nierlijden, OptNierlijden, {&C::creat_2});
    coupleSubOptions(ChkLonglijden, &C::longlijden, OptLonglijden, {&C::matig, &C::ernstig});
}

QList<QCheckBox *> FrmComorbiditeit::checkBoxes() const
{
    QList<QCheckBox *> boxes;
    for (const Comorbidity &comorbidity : comorbidities)
        boxes.append(this->*comorbidity.box);
    return boxes;
}

// As the page shows them: a box that no rule reads, or a sub-option that records nothing of
// its own, is an answer all the same.
QString FrmComorbiditeit::answerWords() const
{
    QStringList captions;
    for (const Comorbidity &comorbidity : comorbidities) {
        const QCheckBox *const box = this->*comorbidity.box;
        if (!box->isChecked())
            continue;
        // With diabetes ticked and its second option chosen, the words are "diabète : insulino
        // dépendant"; with no option chosen they are "diabète" alone.
        QString caption = box->text();
        if (comorbidity.subOptions) {
            if (const QAbstractButton *chosen = (this->*comorbidity.subOptions)->checkedButton())
                caption += QStringLiteral(" : ") + chosen->text();
        }
        captions << caption;
    }
    return answeredAs(captions);
}

QList<QButtonGroup *> FrmComorbiditeit::subOptionGroups() const
{
    // In the order of their boxes in the table; the constructor takes it over as the tab order.
    return {OptInsuline, OptNierlijden, OptLonglijden};
}

void FrmComorbiditeit::clearAnswers()
{
    for (QCheckBox *box : checkBoxes())
        box->setChecked(false);
    for (QButtonGroup *group : subOptionGroups())
        deselectAll(*group);
    // The cast picks out the base that holds the answers, so the assignment puts all of its fields
    // back to their defaults, a field added later included, and leaves the widgets alone.
    static_cast<ComorbiditeitAnswers &>(*this) = ComorbiditeitAnswers{};
}

void FrmComorbiditeit::connectSubOptions()
{
    // The choose function is an argument, so it runs before the box is ticked. Choosing index 1
    // sets `insulinedependent`, then ticks the box, whose handler sets `diabetes` and leaves the
    // detail as it was just written.
    onChosen(OptInsuline,
             [this](int index) { tickForSubOption(ChkDiabetes, chooseInsuline(index)); });
    onChosen(OptNierlijden,
             [this](int index) { tickForSubOption(ChkNierlijden, chooseNierlijden(index)); });
    onChosen(OptLonglijden,
             [this](int index) { tickForSubOption(ChkLonglijden, chooseLonglijden(index)); });
}

void FrmComorbiditeit::coupleSubOptions(QCheckBox *box, Field field, QButtonGroup *group,
                                        std::initializer_list<Field> details)
{
    // The details are copied into a vector because an `initializer_list` does not own its
    // elements, which would be gone by the time the box is toggled.
    connect(box, &QCheckBox::toggled, this,
            [this, field, group, fields = std::vector<Field>(details)](bool checked) {
                if (checked) {
                    // Ticking the box by hand chooses no sub-option, and a tick that comes from a
                    // sub-option must not disturb the detail already written, so the details are
                    // left alone.
                    this->*field = true;
                    return;
                }
                // The details have to go with the box; otherwise `insulinedependent` could stay
                // true while `diabetes` is false.
                this->*field = false;
                deselectAll(*group); // raises no choice, so the box stays unticked
                for (const Field detail : fields)
                    this->*detail = false;
            });
}

// A chosen sub-option ticks its box; when that changes the box, the box's own handling
// runs at once, inside this one.
void FrmComorbiditeit::tickForSubOption(QCheckBox *box, bool chosen)
{
    // A box that is already ticked emits no `toggled`, so moving from one sub-option to another
    // runs no box handler. An index that stands for no option leaves the box as it is.
    if (chosen)
        box->setChecked(true);
}

// Returns whether `index` is an option of the group. Any other index, such as -1, changes no flag
// and does not tick the box.
bool FrmComorbiditeit::chooseInsuline(int index)
{
    if (index != 0 && index != 1)
        return false;
    // Assigning the comparison also clears the flag when the choice goes back from 1 to 0.
    insulinedependent = index == 1;
    return true;
}

bool FrmComorbiditeit::chooseNierlijden(int index)
{
    if (index < 0 || index > 2)
        return false;
    // Indexes 0 and 2 both give false, so the flag does not tell a low creatinine from an unknown
    // one; `answerWords` reads the chosen button and does.
    creat_2 = index == 1;
    return true;
}

bool FrmComorbiditeit::chooseLonglijden(int index)
{
    // The two flags exclude each other: each choice sets one and clears the other, so changing the
    // choice never leaves both true.
    if (index == 0) {
        matig = true;
        ernstig = false;
    } else if (index == 1) {
        ernstig = true;
        matig = false;
    } else {
        return false;
    }
    return true;
}

// Searches the boxes first, then the sub-options that have a flag: `creat_2` is found in the
// second table and gives "créatinine connue > 2". A field in neither table, or a null one, gives a
// null string.
QString FrmComorbiditeit::caption(Field field)
{
    for (const Comorbidity &comorbidity : comorbidities) {
        if (comorbidity.field == field)
            return QString::fromUtf8(comorbidity.row.caption);
    }
    for (const SubOptionFlag &subOption : subOptionFlags) {
        if (subOption.field == field)
            return QString::fromUtf8(subOption.row.caption);
    }
    return {};
}

/*
 * Builds the medication page from one table of check boxes and mirrors their ticks in answer
 * flags. The constructor makes the boxes and connects their toggles; the other methods go through
 * the same table, so they keep its order. The box "beta-bloquants" has no flag: its answer lives
 * in the check box alone, so `answerWords` reports it, but code that reads just the flags does not
 * see it.
 */
#include "pages/frmgeneesmiddelen.h"

#include "kit/optiongroup.h"
#include "kit/taborder.h"

#include <QCheckBox>

#include <vector>

namespace {
// A new row also needs its member in the class and its entry in the constructor's initialiser
// list.
struct Medication {
    QCheckBox *const FrmGeneesmiddelen::*box;
    bool GeneesmiddelenAnswers::*field; // none for "beta-bloquants"
    const char *name;
    ControlRow row;
};

// In tab order: the left column, then the right one.
constexpr Medication medications[] = {
    {&FrmGeneesmiddelen::ChkDiuretica,
     &GeneesmiddelenAnswers::diuretica,
     "ChkDiuretica",
     {"diurétiques", 600, 1207, 1455, 240}},
    {&FrmGeneesmiddelen::ChkLaxativa,
     &GeneesmiddelenAnswers::laxativa,
     "ChkLaxativa",
     {"laxatifs", 600, 1837, 1335, 240}},
    {&FrmGeneesmiddelen::ChkAnticoagulantia,
     &GeneesmiddelenAnswers::anticoagulantia,
     "ChkAnticoagulantia",
     {"anticoagulants", 600, 2467, 2055, 240}},
    {&FrmGeneesmiddelen::ChkDigitalis,
     &GeneesmiddelenAnswers::digitalis,
     "ChkDigitalis",
     {"digitale", 600, 3097, 1335, 240}},
    {&FrmGeneesmiddelen::ChkCorticoiden,
     &GeneesmiddelenAnswers::corticoiden,
     "ChkCorticoiden",
     {"corticoïdes", 600, 3727, 1575, 240}},
    {&FrmGeneesmiddelen::ChkAnti_aritmica,
     &GeneesmiddelenAnswers::anti_aritmica,
     "ChkAnti_aritmica",
     {"anti-arythmiques", 4035, 1207, 1815, 240}},
    {&FrmGeneesmiddelen::ChkAntidepressiva,
     &GeneesmiddelenAnswers::antidepressiva,
     "ChkAntidepressiva",
     {"antidépresseurs tricycliques", 4035, 1837, 3015, 240}},
    {&FrmGeneesmiddelen::ChkNeuroleptica,
     &GeneesmiddelenAnswers::neuroleptica,
     "ChkNeuroleptica",
     {"neuroleptiques", 4035, 2467, 1935, 240}},
    {&FrmGeneesmiddelen::ChkAnthracyclines,
     &GeneesmiddelenAnswers::anthracyclines,
     "ChkAnthracyclines",
     {"antécédents de chimiothérapie (adriamycine, bléomycine)", 4035, 2977, 3735, 480}},
    {&FrmGeneesmiddelen::ChkB_Blokkers,
     nullptr,
     "ChkB_Blokkers",
     {"beta-bloquants", 4035, 3750, 1815, 195}},
};
} // namespace

// The initialisers of the boxes read `m_boxes`, so the class has to declare it before them.
FrmGeneesmiddelen::FrmGeneesmiddelen(PageSet &pages)
    : PageFrame(pages, Page::Geneesmiddelen, QStringLiteral("Question 6"),
                QStringLiteral("Quels sont les médicaments pris par ce patient?"),
                Arrows::NextAndPrevious)
    , m_boxes(checkBoxGroup(Frame1, Label1->text(), medications))
    , ChkDiuretica(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkDiuretica))
    , ChkLaxativa(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkLaxativa))
    , ChkAnticoagulantia(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkAnticoagulantia))
    , ChkDigitalis(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkDigitalis))
    , ChkCorticoiden(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkCorticoiden))
    , ChkAnti_aritmica(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkAnti_aritmica))
    , ChkAntidepressiva(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkAntidepressiva))
    , ChkNeuroleptica(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkNeuroleptica))
    , ChkAnthracyclines(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkAnthracyclines))
    , ChkB_Blokkers(checkBoxFor(m_boxes, medications, &FrmGeneesmiddelen::ChkB_Blokkers))
{
    std::vector<QWidget *> tabOrder{CmdVorige};
    for (const Medication &medication : medications) {
        QCheckBox *const box = this->*medication.box;
        // Handling the toggle, not the click, so a change made by the program is handled
        // as a click would be.
        if (const auto field = medication.field) {
            // A null `field` must not get this far, as writing through a null pointer to member is
            // undefined; a box without a flag gets no handler.
            connect(box, &QCheckBox::toggled, this,
                    [this, field](bool checked) { this->*field = checked; });
        }
        // Outside the test above, so that a box without a flag can still be reached with the Tab
        // key.
        tabOrder.push_back(box);
    }
    chainTabOrder(tabOrder);
}

// Includes the box without a flag, so that `clearAnswers` unticks it too.
QList<QCheckBox *> FrmGeneesmiddelen::checkBoxes() const
{
    QList<QCheckBox *> boxes;
    for (const Medication &medication : medications)
        boxes.append(this->*medication.box);
    return boxes;
}

void FrmGeneesmiddelen::clearAnswers()
{
    for (QCheckBox *box : checkBoxes())
        box->setChecked(false);
    // Unticking has already reset the flags through the handlers, but just for boxes that were
    // ticked; this assignment puts every field back to its default whatever the boxes showed.
    static_cast<GeneesmiddelenAnswers &>(*this) = GeneesmiddelenAnswers{};
}

QString FrmGeneesmiddelen::answerWords() const
{
    QStringList captions;
    for (const Medication &medication : medications) {
        // The box is asked, not the flag, because "beta-bloquants" has none. With it and
        // "laxatifs" ticked, the list is "laxatifs", "beta-bloquants", in table order.
        if (const QCheckBox *const box = this->*medication.box; box->isChecked())
            captions << box->text();
    }
    return answeredAs(captions);
}

QString FrmGeneesmiddelen::caption(bool GeneesmiddelenAnswers::*field)
{
    for (const Medication &medication : medications) {
        // Without the test of `field`, a null argument would equal the null of the
        // "beta-bloquants" row and return that caption; with it, null gives a null string, as an
        // unlisted field does.
        if (field && medication.field == field)
            return QString::fromUtf8(medication.row.caption);
    }
    return {};
}

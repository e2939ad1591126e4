#include "pages/frmobees.h"

#include "kit/optiongroup.h"
#include "kit/twips.h"
#include "pages/frmasa.h"
#include "pages/registry.h"
#include "windows/frmcalc.h"

#include <QButtonGroup>
#include <QPushButton>

static constexpr ControlRow options[] = {
    {"non", 600, 1080, 975, 495},
    {"oui", 600, 1710, 855, 495},
};

FrmObees::FrmObees(Registry &registry)
    : PageFrame(registry, Page::Obees, QStringLiteral("Question 4"), question(),
                Arrows::NextAndPrevious)
    , m_registry(registry)
{
    OptObees =
        codedOptionGroup(Frame1, QStringLiteral("OptObees"), options, CodedGroup::Obees, obees);
    CmdCalc =
        pictureButton(Frame1, Picture::Calculator, QSize(32, 22), twipsRect(3735, 1080, 615, 615));
    CmdCalc->setObjectName(QStringLiteral("CmdCalc"));
    CmdCalc->setAccessibleName(QStringLiteral("Calculateur BMI"));
    connect(CmdCalc, &QPushButton::clicked, this, &FrmObees::cmdCalcClicked);
    setTabOrder({OptObees->button(0), OptObees->button(1), CmdCalc});
}

Decision FrmObees::decideNext()
{
    if (obees == 0)
        return nextFromObees(obees, 0);
    return nextFromObees(obees, m_registry.asa().asa);
}

void FrmObees::cmdCalcClicked()
{
    FrmCalc::openFor(m_calc, *this, m_registry.platform());
}

QString FrmObees::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Obees, code);
}

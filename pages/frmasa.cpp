#include "pages/frmasa.h"

#include "kit/activation.h"
#include "kit/optiongroup.h"
#include "pages/infobutton.h"
#include "windows/frmasainfo.h"

#include <QButtonGroup>
#include <QPushButton>

static constexpr ControlRow options[] = {
    {"ASA 1", 600, 1080, 975, 495},
    {"ASA 2", 600, 1710, 975, 495},
    {"ASA 3", 600, 2340, 975, 495},
    {"ASA 4", 600, 2970, 975, 495},
};

FrmAsa::FrmAsa(PageSet &pages)
    : PageFrame(pages, Page::Asa, QStringLiteral("Question 3"),
                QStringLiteral("Quelle classification ASA?"), Arrows::NextAndPrevious)
{
    OptAsa = codedOptionGroup(Frame1, QStringLiteral("OptAsa"), options, CodedGroup::Asa, asa);
    CmdInfo = infoButton(Frame1);
    CmdInfo->setAccessibleName(QStringLiteral("Aide : classes ASA"));
    connect(CmdInfo, &QPushButton::clicked, this, &FrmAsa::cmdInfoClicked);
    setTabOrder(
        {OptAsa->button(0), OptAsa->button(1), OptAsa->button(2), OptAsa->button(3), CmdInfo});
}

Decision FrmAsa::decideNext()
{
    return nextFromAsa(asa);
}

void FrmAsa::cmdInfoClicked()
{
    openPopup<FrmAsaInfo>(pages().activation(), *this);
}

QString FrmAsa::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Asa, code);
}

#include "pages/frmheelkunde.h"

#include "kit/activation.h"
#include "kit/optiongroup.h"
#include "pages/infobutton.h"
#include "windows/frmheelkundeinfo.h"

#include <QButtonGroup>
#include <QPushButton>

static constexpr ControlRow options[] = {
    {"cardiothoracique", 600, 1080, 1935, 495},
    {"mineure", 600, 1710, 1215, 495},
    {"intermédiaire", 600, 2340, 1575, 495},
    {"majeure", 600, 2970, 1215, 495},
    {"urogénitale, prothèse de hanche", 600, 3600, 3255, 495},
};

FrmHeelkunde::FrmHeelkunde(PageSet &pages)
    : PageFrame(pages, Page::Heelkunde, QStringLiteral("Question 2"),
                QStringLiteral("Quelle chirurgie?"), Arrows::NextAndPrevious)
{
    OptHeelkunde = codedOptionGroup(Frame1, QStringLiteral("OptHeelkunde"), options,
                                    CodedGroup::Heelkunde, heelkunde);
    CmdInfo = infoButton(Frame1);
    CmdInfo->setAccessibleName(QStringLiteral("Aide : degrés de chirurgie"));
    connect(CmdInfo, &QPushButton::clicked, this, &FrmHeelkunde::cmdInfoClicked);
    setTabOrder({OptHeelkunde->button(0), OptHeelkunde->button(1), OptHeelkunde->button(2),
                 OptHeelkunde->button(3), OptHeelkunde->button(4), CmdInfo});
}

Decision FrmHeelkunde::decideNext()
{
    return nextFromHeelkunde(heelkunde);
}

void FrmHeelkunde::cmdInfoClicked()
{
    openPopup<FrmHeelkundeInfo>(pages().activation(), *this);
}

QString FrmHeelkunde::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Heelkunde, code);
}

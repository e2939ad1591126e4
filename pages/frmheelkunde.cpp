#include "pages/frmheelkunde.h"

#include "windows/frmheelkundeinfo.h"

static constexpr ControlRow options[] = {
    {"cardiothoracique", 600, 1080, 1935, 495},
    {"mineure", 600, 1710, 1215, 495},
    {"intermédiaire", 600, 2340, 1575, 495},
    {"majeure", 600, 2970, 1215, 495},
    {"urogénitale, prothèse de hanche", 600, 3600, 3255, 495},
};

static constexpr CodedQuestion surgery{
    .page = Page::Heelkunde,
    .frameCaption = "Question 2",
    .question = "Quelle chirurgie?",
    .groupName = "OptHeelkunde",
    .group = CodedGroup::Heelkunde,
    .options = options,
    .extra = CodedQuestion::Extra::Info,
    .extraName = "Aide : degrés de chirurgie",
    .info = &openPopup<FrmHeelkundeInfo>,
};

FrmHeelkunde::FrmHeelkunde(PageSet &pages)
    : CodedQuestionPage(pages, surgery)
    , OptHeelkunde(ask(heelkunde, nextFromHeelkunde))
    , CmdInfo(extraButton())
{
}

QString FrmHeelkunde::optionCaption(Code code)
{
    return surgery.optionCaption(code);
}

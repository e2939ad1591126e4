#include "pages/frmasa.h"

#include "windows/frmasainfo.h"

static constexpr ControlRow options[] = {
    {"ASA 1", 600, 1080, 975, 495},
    {"ASA 2", 600, 1710, 975, 495},
    {"ASA 3", 600, 2340, 975, 495},
    {"ASA 4", 600, 2970, 975, 495},
};

static constexpr CodedQuestion asaClass{
    .page = Page::Asa,
    .frameCaption = "Question 3",
    .question = "Quelle classification ASA?",
    .groupName = "OptAsa",
    .group = CodedGroup::Asa,
    .options = options,
    .extra = CodedQuestion::Extra::Info,
    .extraName = "Aide : classes ASA",
    .info = &openPopup<FrmAsaInfo>,
};

FrmAsa::FrmAsa(PageSet &pages)
    : CodedQuestionPage(pages, asaClass)
    , OptAsa(ask(asa, nextFromAsa))
    , CmdInfo(extraButton())
{
}

QString FrmAsa::optionCaption(Code code)
{
    return asaClass.optionCaption(code);
}

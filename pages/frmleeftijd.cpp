#include "pages/frmleeftijd.h"

static constexpr ControlRow options[] = {
    {"< 16", 600, 1080, 855, 495},    {"16 - 50", 600, 1710, 975, 495},
    {"51 - 60", 600, 2340, 975, 495}, {"61 - 70", 600, 2970, 975, 495},
    {"> 70", 600, 3600, 855, 495},
};

static constexpr CodedQuestion age{
    .page = Page::Leeftijd,
    .frameCaption = "Question 1",
    .question = "Age?",
    .groupName = "OptLeeftijd",
    .group = CodedGroup::Leeftijd,
    .options = options,
    .arrows = PageFrame::Arrows::NextOnly,
};

FrmLeeftijd::FrmLeeftijd(PageSet &pages)
    : CodedQuestionPage(pages, age)
    , OptLeeftijd(ask(leeftijd, nextFromLeeftijd))
{
}

QString FrmLeeftijd::optionCaption(Code code)
{
    return age.optionCaption(code);
}

#include "pages/frmanemie.h"

static constexpr ControlRow options[] = {
    {"non", 600, 1080, 975, 495},
    {"oui", 600, 1710, 855, 495},
};

static constexpr CodedQuestion anaemia{
    .page = Page::Anemie,
    .frameCaption = "Question 5",
    .question = "Y a-t-il un antécédent d'anémie ou une perte de sang récente?",
    .groupName = "OptAnemie",
    .group = CodedGroup::Anemie,
    .options = options,
};

FrmAnemie::FrmAnemie(PageSet &pages)
    : CodedQuestionPage(pages, anaemia)
    , OptAnemie(ask(anemie, nextFromAnemie))
{
}

QString FrmAnemie::optionCaption(Code code)
{
    return anaemia.optionCaption(code);
}

QString FrmAnemie::question()
{
    return QString::fromUtf8(anaemia.question);
}

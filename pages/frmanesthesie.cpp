#include "pages/frmanesthesie.h"

static constexpr ControlRow options[] = {
    {"générale", 600, 1080, 1455, 495},
    {"locorégionale", 600, 1710, 1575, 495},
    {"non connue", 600, 2340, 1335, 495},
};

static constexpr CodedQuestion anaesthesia{
    .page = Page::Anesthesie,
    .frameCaption = "Question 7",
    .question = "Quelle anesthésie?",
    .groupName = "OptAnesthesie",
    .group = CodedGroup::Anesthesie,
    .options = options,
};

FrmAnesthesie::FrmAnesthesie(PageSet &pages)
    : CodedQuestionPage(pages, anaesthesia)
    , OptAnesthesie(ask(anesthesie, nextFromAnesthesie))
{
}

QString FrmAnesthesie::optionCaption(Code code)
{
    return anaesthesia.optionCaption(code);
}

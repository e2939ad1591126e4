#include "pages/frmobees.h"

#include "pages/frmasa.h"
#include "pages/registry.h"

static constexpr ControlRow options[] = {
    {"non", 600, 1080, 975, 495},
    {"oui", 600, 1710, 855, 495},
};

static constexpr CodedQuestion obesity{
    .page = Page::Obees,
    .frameCaption = "Question 4",
    .question = "Le patient est-il obèse? (BMI > 30)",
    .groupName = "OptObees",
    .group = CodedGroup::Obees,
    .options = options,
    .extra = CodedQuestion::Extra::Calculator,
    .extraName = "Calculateur BMI",
};

FrmObees::FrmObees(Registry &registry)
    : CodedQuestionPage(registry, obesity)
    // Unanswered, Next only prompts: page 3 is not made for it.
    , OptObees(ask(obees,
                   [&registry](Code answer) {
                       return nextFromObees(answer, answer == 0 ? 0 : registry.asa().asa);
                   }))
    , CmdCalc(extraButton())
{
}

QString FrmObees::optionCaption(Code code)
{
    return obesity.optionCaption(code);
}

QString FrmObees::question()
{
    return QString::fromUtf8(obesity.question);
}

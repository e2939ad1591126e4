#include "pages/frmobees.h"

#include "pages/frmasa.h"
#include "pages/registry.h"

FrmObees::FrmObees(Registry &registry)
    : CodedQuestionPage(registry, CodedGroup::Obees)
    // Unanswered, Next only prompts: page 3 is not made for it.
    , OptObees(ask(obees,
                   [&registry](Code answer) {
                       return nextFromObees(answer, answer == 0 ? 0 : registry.asa().asa);
                   }))
    , CmdCalc(extraButton())
{
}

/*
 * `ask` makes the "?" button, so `OptAsa` is initialised before `CmdInfo`.
 */
#include "pages/frmasa.h"

FrmAsa::FrmAsa(PageSet &pages)
    : CodedQuestionPage(pages, CodedGroup::Asa)
    , OptAsa(ask(asa, nextFromAsa))
    , CmdInfo(extraButton())
{
}

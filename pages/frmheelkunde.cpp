/*
 * Builds a page with one coded question, whose Next follows nextFromHeelkunde.
 */
#include "pages/frmheelkunde.h"

FrmHeelkunde::FrmHeelkunde(PageSet &pages)
    : CodedQuestionPage(pages, CodedGroup::Heelkunde)
    , OptHeelkunde(ask(heelkunde, nextFromHeelkunde))
    , CmdInfo(extraButton())
{
}

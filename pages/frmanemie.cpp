/*
 * Binds the anaemia question to the page's answer field and rule.
 */
#include "pages/frmanemie.h"

FrmAnemie::FrmAnemie(PageSet &pages)
    : CodedQuestionPage(pages, CodedGroup::Anemie)
    , OptAnemie(ask(anemie, nextFromAnemie))
{
}

/*
 * Binds the anaesthesia question to the page's answer field and rule.
 */
#include "pages/frmanesthesie.h"

FrmAnesthesie::FrmAnesthesie(PageSet &pages)
    : CodedQuestionPage(pages, CodedGroup::Anesthesie)
    , OptAnesthesie(ask(anesthesie, nextFromAnesthesie))
{
}

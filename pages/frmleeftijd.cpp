/*
 * Builds a page with one coded question; nextFromLeeftijd decides Next.
 */
#include "pages/frmleeftijd.h"

FrmLeeftijd::FrmLeeftijd(PageSet &pages)
    : CodedQuestionPage(pages, CodedGroup::Leeftijd)
    , OptLeeftijd(ask(leeftijd, nextFromLeeftijd))
{
}

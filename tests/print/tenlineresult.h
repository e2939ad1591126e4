#pragma once
// The answers of the longest result set on the pages and the result page shown: the page
// that the print tests print, on Linux and on Windows.

#include "pages/frmanesthesie.h"
#include "pages/frmasa.h"
#include "pages/frmcomorbiditeit.h"
#include "pages/frmheelkunde.h"
#include "pages/frmleeftijd.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/asa23examples.h"

inline FrmOnderzoeken &showTenLineResult(Registry &pages)
{
    const Asa23Example v = tenLines();
    pages.leeftijd().leeftijd = v.leeftijd;
    pages.heelkunde().heelkunde = v.heelkunde;
    pages.asa().asa = v.asa;
    pages.obees().obees = v.obees;
    for (const auto &[name, field] : comorbidityFields)
        pages.comorbiditeit().*field = v.comorbiditeit.contains(name);
    pages.anesthesie().anesthesie = v.anesthesie;
    FrmOnderzoeken &result = pages.onderzoeken();
    result.showPage();
    return result;
}

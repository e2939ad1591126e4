#include "core/adviesasa23.h"

#include "core/codes.h"
#include "core/resulttext.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

// One bit per line of the result, named by its subject.
enum Item : unsigned {
    Ecg = 1u << 0,
    Nierfunctie = 1u << 1,
    Glycemie = 1u << 2,
    RxThorax = 1u << 3,
    BetablokkersGraad1 = 1u << 4,
    BetablokkersGraad2 = 1u << 5,
    EchoCardiaal = 1u << 6,
    Longfunctie = 1u << 7,
    Cofo = 1u << 8,
    Hemostase = 1u << 9,
    Antistolling = 1u << 10,
    SedimentUrine = 1u << 11,
};
using Items = unsigned;

struct Lijn {
    Item item;
    Items nietNaast; // the line is left out when one of these is set
    std::string_view tekst;
};

// The lines in their fixed output order.
constexpr std::array<Lijn, 12> uitvoer{{
    {Ecg, 0, "- faire un ECG"},
    {Nierfunctie, 0, "- faire une fonction rénale et K+"},
    {Glycemie, 0, "- faire une glycémie"},
    {RxThorax, 0, "- faire Rx thorax"},
    {BetablokkersGraad1, 0, "- beta-bloquants, si pas de CI ou adaptation des beta-bloquants"},
    {BetablokkersGraad2, 0,
     "- beta-bloquants, si pas de CI / report / mise au point cardiaque complementaire"},
    {EchoCardiaal, 0, "- faire une écho cardiaque"},
    {Longfunctie, 0, "- faire une fonction pulmonaire"},
    {Cofo, 0, "- faire un Cofo"},
    {Hemostase, 0, "- faire une hémostase"},
    {Antistolling, Hemostase, "- faire éventuellement une hémostase (indication individuelle)"},
    {SedimentUrine, 0, "- faire un sédiment urinaire"},
}};

struct Regel {
    bool geldt;
    Items items;
};

// Cardiac risk factors, each counting once: 0 to 6.
std::int16_t risicofactoren(const LeeftijdAntwoord &leeftijd, const ComorbiditeitAntwoorden &c)
{
    const bool feiten[] = {
        leeftijd.leeftijd == codes::leeftijdBoven70,
        c.hartlijden,
        c.hartfalen,
        c.tia_cva,
        c.insulinedependent,
        c.creat_2,
    };
    std::int16_t aantal = 0;
    for (const bool feit : feiten)
        aantal += feit ? 1 : 0;
    return aantal;
}

} // namespace

std::string adviesAsa23(const Asa23Answers &answers)
{
    const auto &c = answers.comorbiditeit;
    const auto &g = answers.geneesmiddelen;
    const Code l = answers.leeftijd.leeftijd;
    const Code h = answers.heelkunde.heelkunde;
    const Code a = answers.anesthesie.anesthesie;
    const bool majeur = h == codes::majeure;
    const std::int16_t risico = risicofactoren(answers.leeftijd, c);
    const bool ernstigLonglijden = c.longlijden && !c.matig && c.ernstig;
    const bool nierHemostase = a == codes::locoregionale || a == codes::nonConnue
        || (answers.asa.asa == codes::asa3 && (h == codes::intermediaire || majeur));

    // Rules only ever set items, so their order does not matter; a rule whose items
    // depend on a further condition has one row per condition.
    const Regel regels[] = {
        {l == codes::leeftijd51_60, Ecg},
        {l == codes::leeftijd61_70 || l == codes::leeftijdBoven70, Ecg | Nierfunctie},
        {answers.obees.obees == codes::oui, Glycemie},
        {c.hypertensie, Ecg},
        {c.hypertensie && majeur, Nierfunctie},
        {risico == 1 || risico == 2, Ecg | RxThorax | BetablokkersGraad1},
        {risico >= 3, Ecg | RxThorax | BetablokkersGraad2},
        {risico >= 1 && majeur, Nierfunctie},
        {risico >= 1 && c.hartfalen, EchoCardiaal},
        {c.longlijden && c.matig, Ecg | RxThorax},
        {ernstigLonglijden, Ecg | RxThorax | Longfunctie},
        {ernstigLonglijden && majeur, Nierfunctie},
        {c.nierlijden, Ecg | Nierfunctie | Glycemie | RxThorax | Cofo},
        {c.nierlijden && nierHemostase, Hemostase},
        {c.diabetes, Glycemie},
        {c.diabetes && majeur, Nierfunctie},
        {c.anemie || majeur, Cofo},
        {c.leverziekte && a == codes::locoregionale, Hemostase},
        {g.neuroleptica || g.antidepressiva || g.anti_aritmica || g.anthracyclines, Ecg},
        {g.diuretica || g.digitalis, Ecg | Nierfunctie},
        {g.anticoagulantia, Antistolling},
        {g.corticoiden, Glycemie},
        {g.laxativa, Nierfunctie},
        {h == codes::urogenitale, SedimentUrine},
    };

    Items gezet = 0;
    for (const Regel &regel : regels) {
        if (regel.geldt)
            gezet |= regel.items;
    }

    ResultText onderzoeken;
    for (const Lijn &lijn : uitvoer) {
        if ((gezet & lijn.item) && !(gezet & lijn.nietNaast))
            onderzoeken.append(lijn.tekst);
    }
    return std::move(onderzoeken).finish();
}

/*
 * Fills a popup with a fixed grid that compares ASA grades 2 and 3, with row headings in the left
 * column and one column per grade. It is all constant data: one table gives the text, place and
 * font of the cells, the other lists the headings that belong to a cell. The constructor passes
 * the first to the base and only then applies the second, which refers to cells by name. The class
 * adds no state or event handling of its own.
 */
#include "windows/frmasauitgebreid.h"

using enum Cell::Weight;
using enum Cell::Alignment;

// Row by row: the heading of the row, then the cells for grade 2 and grade 3.
static constexpr Cell cells[] = {
    {"Label1", "", 0, 0, 1815, 255, 8.25, Bold, Centred},
    {"Label8", "ASA GRADE 2", 1800, 0, 4695, 255, 8.25, Bold, Centred},
    {"Label9", "ASA GRADE 3", 6480, 0, 4695, 255, 8.25, Bold, Centred},

    {"Label2", "ASA definition", 0, 240, 1815, 375, 8.25, Bold, Centred},
    {"Label6", "A patient with mild systemic disease", 1800, 240, 4695, 375, 8.25, Normal, Left},
    {"Label7", "A patient with severe systemic disease", 6480, 240, 4695, 375, 8.25, Normal, Left},

    {"Label3", "Cardiovascular (CVD):", 0, 600, 1815, 495, 8.25, Bold, Centred},
    {"Label4", "Current angina", 0, 1080, 1815, 255, 8.25, Bold, Centred},
    {"Label10",
     "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does not "
     "include patients with unstable angina who would be ASA grade 3",
     1800, 600, 4695, 735, 8.25, Normal, Left},
    {"Label13", "Regular use of GTN spray (two or three times per week) or unstable angina", 6480,
     600, 4695, 735, 8.25, Normal, Left},

    {"Label5", "Exercise tolerance", 0, 1320, 1815, 375, 8.25, Bold, Centred},
    {"Label11", "Not limiting activity", 1800, 1320, 4695, 375, 8.25, Normal, Left},
    {"Label12", "Limiting activity", 6480, 1320, 4695, 375, 8.25, Normal, Left},

    {"Label14", "Hypertension", 0, 1680, 1815, 375, 8.25, Bold, Centred},
    {"Label18", "Well controlled using a single antihypertensive medication", 1800, 1680, 4695, 375,
     8.25, Normal, Left},
    {"Label26", "Not well controlled, requiring multiple antihypertensive medications", 6480, 1680,
     4695, 375, 8.25, Normal, Left},

    {"Label15", "Diabetes", 0, 2040, 1815, 495, 8.25, Bold, Centred},
    {"Label19", "Well controlled, no obvious diabetic complications", 1800, 2040, 4695, 495, 8.25,
     Normal, Left},
    {"Label27",
     "Not well controlled, diabetic complications, eg claudication, impaired renal function", 6480,
     2040, 4695, 495, 8.25, Normal, Left},

    {"Label16", "Previous coronary revascularisation", 0, 2520, 1815, 495, 8.25, Bold, Centred},
    {"Label20", "Not directly relevant - depends on current signs and symptoms", 1800, 2520, 4695,
     495, 8.25, Normal, Left},
    {"Label28", "", 6480, 2520, 4695, 495, 8.25, Normal, Left},

    {"Label17", "COAD/COPD", 0, 3000, 1815, 735, 8.25, Bold, Centred},
    {"Label21",
     "Productive cough, wheeze well controlled by inhalers, occasional episodes of acute chest "
     "infection",
     1800, 3000, 4695, 735, 8.25, Normal, Left},
    {"Label29",
     "Breathlessness on minimal exertion, eg stair climbing, carrying shopping, distressingly "
     "wheezy much of the time, several episodes per year of acute chest infection",
     6480, 3000, 4695, 735, 8.25, Normal, Left},

    {"Label23", "Asthma", 0, 3720, 1815, 735, 8.25, Bold, Centred},
    {"Label25", "Well controlled by medications/inhalers, not limiting lifestyle", 1800, 3720, 4695,
     735, 8.25, Normal, Left},
    {"Label30",
     "Poorly controlled, limiting lifestyle - on high dose of inhaler/oral steroids, frequent "
     "hospital admission on account of asthma exacerbation",
     6480, 3720, 4695, 735, 8.25, Normal, Left},

    {"Label24", "Renal disease", 0, 4440, 1815, 495, 8.25, Bold, Centred},
    {"Label22",
     "Elevated  creatinine (creatinine > 100 µmol/L and < 200 µmol/L), some dietary restrictions",
     1800, 4440, 4695, 495, 8.25, Normal, Left},
    {"Label31",
     "Documented poor renal function (creatinine > 200 µmol/L), regular dialysis programme "
     "(peritoneal or haemodialysis)",
     6480, 4440, 4695, 495, 8.25, Normal, Left},
};

// Each cell with text said with its row's heading (and sub-heading), then its column's.
static constexpr HeadedCell headed[] = {
    {"Label6", {"Label2", "Label8"}},
    {"Label7", {"Label2", "Label9"}},
    {"Label10", {"Label3", "Label4", "Label8"}},
    {"Label13", {"Label3", "Label4", "Label9"}},
    {"Label11", {"Label5", "Label8"}},
    {"Label12", {"Label5", "Label9"}},
    {"Label18", {"Label14", "Label8"}},
    {"Label26", {"Label14", "Label9"}},
    {"Label19", {"Label15", "Label8"}},
    {"Label27", {"Label15", "Label9"}},
    {"Label20", {"Label16", "Label8"}},
    {"Label21", {"Label17", "Label8"}},
    {"Label29", {"Label17", "Label9"}},
    {"Label25", {"Label23", "Label8"}},
    {"Label30", {"Label23", "Label9"}},
    {"Label22", {"Label24", "Label8"}},
    {"Label31", {"Label24", "Label9"}},
};

// The size is the far edge of the grid: the last column starts at 6480 and is 4695 wide, giving
// 11175, and the last row starts at 4440 and is 495 high, giving 4935. Neighbouring cells overlap
// by 15 units: the heading column ends at 1815 while the next begins at 1800. A change to a row's
// height therefore moves the rows below it and the window height. The angina row stacks two
// headings, 600 to 1095 and 1080 to 1335, beside cells that span 600 to 1335.
FrmAsaUitgebreid::FrmAsaUitgebreid(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmAsaUitgebreid"), QSize(11175, 4935),
                     cells)
{
    // The window's spoken name is French although the cells are in English.
    setAccessibleName(QStringLiteral("Exemples des classes ASA 2 et 3"));
    // Label10, for instance, gets Label3, Label4 and Label8: "Cardiovascular (CVD):", "Current
    // angina" and "ASA GRADE 2". Label1 and Label28 are empty and have no entry; a text put in
    // Label28 would need one with Label16 and Label9. A renamed cell must be renamed in both
    // tables.
    nameAfterHeadings(headed);
}

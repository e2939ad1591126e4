// What every window shows, stated once and on its own: for each question page, the result
// page, the four reference popups and the BMI calculator, every control with its caption,
// place and size in twips, font size and weight, alignment and tab index, compared with the
// window the program builds; the procedure lists and the ASA table item by item.
#include "kit/optiongroup.h"
#include "pages/frmasa.h"
#include "pages/frmheelkunde.h"
#include "pages/frmobees.h"
#include "pages/frmonderzoeken.h"
#include "pages/registry.h"
#include "support/recordingplatform.h"
#include "support/registryfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <span>

namespace {

// One row of expected values. The tables fill it as a plain aggregate, so the member order is the
// order of the values in every row, and a row may stop early: the members from `tab` on then take
// their defaults. A new member belongs at the end, with a default, or the existing rows shift.
struct Control {
    // Object name the tests search for. It must be unique within its window, because controls()
    // demands exactly one match. Its prefix also carries meaning: takesFocus(), isControl() and
    // the captionDrawnOnce rows decide by it.
    const char *name;
    // An empty string is not the same as nullptr here: "" is compared and demands a control
    // without text.
    const char *caption;          // nullptr: filled when the window loads, compared on its own
    int left, top, width, height; // twips, in the control's container
    // A 0 also switches off the comparison of `bold`, so the `false` in such a row states nothing
    // about the control.
    double points;                // 0: the window's default font
    bool bold;
    // Any value other than 0 makes controls() require a QLabel.
    char align;   // 'c' centred, 'l' left; 0 where the control has no alignment of its own
    // Only the order of the indexes is compared, not their values, so gaps are allowed.
    int tab = -1; // tab index; -1 for none
    // A width other than 0 makes controls() demand an icon of this size on the button.
    int pictureWidth = 0, pictureHeight = 0; // pixels, for a button showing a picture
};

// Compared exactly with the font's size, which works because 9.75, like the 8.25 and 21.75 used
// below, has an exact binary form. At 96 dpi it comes to 9.75 * 96 / 72 = 13 pixels.
constexpr double standard = 9.75;

// The frame every question page shares, with the page's number and question.
#define FRAME(number, question)                                                                    \
    {"Frame1", "Question " #number, 120, 120, 7815, 5775, 0, false, 0, 0},                         \
        {"Label1", question, 120, 360, 7575, 615, standard, true, 'c', 1},                         \
    {                                                                                              \
        "CmdVolgende", "", 6480, 5040, 1215, 615, 0, false, 0, 2, 80, 40                           \
    }
// Kept apart from FRAME because the first page, frmLeeftijd, has no such button. It takes tab
// index 3, right after the three rows of FRAME (0 to 2), so the options of a page that uses it
// start at 4, and those of frmLeeftijd at 3.
#define PREVIOUS                                                                                   \
    {                                                                                              \
        "CmdVorige", "", 120, 5040, 1215, 615, 0, false, 0, 3, 80, 40                              \
    }

// The options stand 630 twips apart, which is 42 pixels: tops of 1080, 1710 and 2340 become 72,
// 114 and 156.
constexpr Control frmLeeftijd[] = {
    FRAME(1, "Age?"),
    {"OptLeeftijd(0)", "< 16", 600, 1080, 855, 495, standard, false, 0, 3},
    {"OptLeeftijd(1)", "16 - 50", 600, 1710, 975, 495, standard, false, 0, 4},
    {"OptLeeftijd(2)", "51 - 60", 600, 2340, 975, 495, standard, false, 0, 5},
    {"OptLeeftijd(3)", "61 - 70", 600, 2970, 975, 495, standard, false, 0, 6},
    {"OptLeeftijd(4)", "> 70", 600, 3600, 855, 495, standard, false, 0, 7},
};

// clang-format off
constexpr Control frmHeelkunde[] = {
    FRAME(2, "Quelle chirurgie?"),
    PREVIOUS,
    {"OptHeelkunde(0)", "cardiothoracique", 600, 1080, 1935, 495, standard, false, 0, 4},
    {"OptHeelkunde(1)", "mineure", 600, 1710, 1215, 495, standard, false, 0, 5},
    {"OptHeelkunde(2)", "intermédiaire", 600, 2340, 1575, 495, standard, false, 0, 6},
    {"OptHeelkunde(3)", "majeure", 600, 2970, 1215, 495, standard, false, 0, 7},
    {"OptHeelkunde(4)", "urogénitale, prothèse de hanche", 600, 3600, 3255, 495, standard, false, 0, 8},
    {"CmdInfo", "?", 3735, 1080, 615, 615, 21.75, true, 0, 9},
};
// clang-format on

constexpr Control frmAsa[] = {
    FRAME(3, "Quelle classification ASA?"),
    PREVIOUS,
    {"OptAsa(0)", "ASA 1", 600, 1080, 975, 495, standard, false, 0, 4},
    {"OptAsa(1)", "ASA 2", 600, 1710, 975, 495, standard, false, 0, 5},
    {"OptAsa(2)", "ASA 3", 600, 2340, 975, 495, standard, false, 0, 6},
    {"OptAsa(3)", "ASA 4", 600, 2970, 975, 495, standard, false, 0, 7},
    {"CmdInfo", "?", 3735, 1080, 615, 615, 21.75, true, 0, 8},
};

// CmdCalc shows a 32 by 22 picture on a button of 615 twips, or 41 pixels. The picture does not
// fill it, so checkPictureFocusFrame() leaves this button out, unlike the arrow buttons with 80
// pixels on 81.
constexpr Control frmObees[] = {
    FRAME(4, "Le patient est-il obèse? (BMI > 30)"),
    PREVIOUS,
    {"OptObees(0)", "non", 600, 1080, 975, 495, standard, false, 0, 4},
    {"OptObees(1)", "oui", 600, 1710, 855, 495, standard, false, 0, 5},
    {"CmdCalc", "", 3735, 1080, 615, 615, 0, false, 0, 6, 32, 22},
};

// The number 5 stands on this page and on frmComorbiditeit, so a page is told apart by its window
// name and not by its question number.
constexpr Control frmAnemie[] = {
    FRAME(5, "Y a-t-il un antécédent d'anémie ou une perte de sang récente?"),
    PREVIOUS,
    {"OptAnemie(0)", "non", 600, 1080, 975, 495, standard, false, 0, 4},
    {"OptAnemie(1)", "oui", 600, 1710, 855, 495, standard, false, 0, 5},
};

// clang-format off
constexpr Control frmComorbiditeit[] = {
    FRAME(5, "Quelles comorbidités chez ce patient?"),
    PREVIOUS,
    {"ChkHypertensie", "hypertension sévère", 600, 1215, 2175, 240, standard, false, 0, 4},
    {"ChkHartlijden", "cardiopathie ischémique", 600, 1715, 2535, 240, standard, false, 0, 5},
    {"ChkRevascularisatie", "revascularisation", 850, 2065, 2040, 240, standard, false, 0, 6},
    {"ChkHartfalen", "décompensation cardiaque", 600, 2565, 2775, 255, standard, false, 0, 7},
    {"ChkTia_cva", "antécédent AIT/AVC", 600, 3065, 2895, 255, standard, false, 0, 8},
    {"ChkDiabetes", "diabète", 600, 3565, 1215, 240, standard, false, 0, 9},
    {"ChkNierlijden", "insuffisance rénale", 4035, 1215, 2175, 240, standard, false, 0, 10},
    {"ChkLonglijden", "insuffisance pulmonaire", 4035, 2615, 2655, 240, standard, false, 0, 11},
    {"ChkAnemie", "antécédent d'anémie ou perte de sang récente", 4035, 3955, 3375, 480, standard, false, 0, 12},
    {"ChkLeverziekte", "maladie hépatique ou éthylisme", 4035, 4695, 3255, 240, standard, false, 0, 13},
    {"Frame2", "", 850, 3865, 2880, 855, 0, false, 0, 14},
    {"OptInsuline(0)", "non insulino dépendant", 0, 0, 2400, 255, standard, false, 0, 15},
    {"OptInsuline(1)", "insulino dépendant", 0, 300, 2055, 255, standard, false, 0, 16},
    {"Frame3", "", 4285, 1515, 2775, 975, 0, false, 0, 17},
    {"OptNierlijden(0)", "créatinine connue <= 2", 0, 0, 2535, 255, standard, false, 0, 18},
    {"OptNierlijden(1)", "créatinine connue > 2", 0, 300, 2535, 255, standard, false, 0, 19},
    {"OptNierlijden(2)", "créatinine non connue", 0, 600, 2415, 255, standard, false, 0, 20},
    {"Frame4", "", 4285, 2915, 3255, 855, 0, false, 0, 21},
    {"OptLonglijden(0)", "BPCO modéré, asthme, syndrome pulmonaire restrictif", 0, 0, 3135, 510, standard, false, 0, 22},
    {"OptLonglijden(1)", "sévère (ASA 3)", 0, 540, 1815, 255, standard, false, 0, 23},
};
// clang-format on

// clang-format off
constexpr Control frmGeneesmiddelen[] = {
    FRAME(6, "Quels sont les médicaments pris par ce patient?"),
    PREVIOUS,
    {"ChkDiuretica", "diurétiques", 600, 1207, 1455, 240, standard, false, 0, 4},
    {"ChkLaxativa", "laxatifs", 600, 1837, 1335, 240, standard, false, 0, 5},
    {"ChkAnticoagulantia", "anticoagulants", 600, 2467, 2055, 240, standard, false, 0, 6},
    {"ChkDigitalis", "digitale", 600, 3097, 1335, 240, standard, false, 0, 7},
    {"ChkCorticoiden", "corticoïdes", 600, 3727, 1575, 240, standard, false, 0, 8},
    {"ChkAnti_aritmica", "anti-arythmiques", 4035, 1207, 1815, 240, standard, false, 0, 9},
    {"ChkAntidepressiva", "antidépresseurs tricycliques", 4035, 1837, 3015, 240, standard, false, 0, 10},
    {"ChkNeuroleptica", "neuroleptiques", 4035, 2467, 1935, 240, standard, false, 0, 11},
    {"ChkAnthracyclines", "antécédents de chimiothérapie (adriamycine, bléomycine)", 4035, 2977, 3735, 480, standard, false, 0, 12},
    {"ChkB_Blokkers", "beta-bloquants", 4035, 3750, 1815, 195, standard, false, 0, 13},
};
// clang-format on

constexpr Control frmAnesthesie[] = {
    FRAME(7, "Quelle anesthésie?"),
    PREVIOUS,
    {"OptAnesthesie(0)", "générale", 600, 1080, 1455, 495, standard, false, 0, 4},
    {"OptAnesthesie(1)", "locorégionale", 600, 1710, 1575, 495, standard, false, 0, 5},
    {"OptAnesthesie(2)", "non connue", 600, 2340, 1335, 495, standard, false, 0, 6},
};

// The print button lies on the page itself, over the frame.
constexpr Control frmOnderzoeken[] = {
    {"Frame1", "", 120, 120, 7815, 5775, 0, false, 0},
    {"Label1", "Management recommandé:", 120, 360, 7575, 615, standard, true, 'c'},
    {"LblOnderzoeken", "", 600, 1200, 7050, 3735, standard, false, 'l'},
    {"CmdStart", "DEBUT", 6480, 5040, 1215, 615, standard, true, 0, 0},
    {"CmdPrint", "", 5520, 5160, 855, 615, 0, false, 0, 1, 51, 38},
};

// clang-format off
constexpr Control frmHeelkundeInfo[] = {
    {"Label1", "mineure", 120, 120, 1455, 615, standard, true, 'c'},
    {"Label3", "p.e. excision d'une lésion cutanée", 1560, 120, 4095, 615, standard, false, 'c'},
    {"Label2", "intermédiaire", 120, 720, 1455, 615, standard, true, 'c'},
    {"Label4", "p.e. hernie, varicectomie, polypectomie", 1560, 720, 4095, 615, standard, false, 'c'},
    {"Label5", "majeure", 120, 1320, 1455, 855, standard, true, 'c'},
    {"Label6", "p.e. HRT abdominale, thyroïdectomie, laminectomie, résection endoscopique de la prostate", 1560, 1320, 4095, 855, standard, false, 'c'},
    {"CmdUitgebreid", "liste détaillée des exemples", 480, 2280, 4815, 495, standard, false, 0, 0},
};
// clang-format on

constexpr Control frmHeelkundeUitgebreid[] = {
    {"Label1", "MINOR", 0, 0, 4335, 255, 8.25, true, 'c'},
    {"LblMinor", nullptr, 0, 240, 4335, 7695, 8.25, false, 'l'},
    {"Label2", "INTERMEDIATE", 4320, 0, 3975, 255, 8.25, true, 'c'},
    {"LblIntermediate", nullptr, 4320, 240, 3975, 7695, 8.25, false, 'l'},
    {"Label3", "MAJOR", 8280, 0, 4815, 255, 8.25, true, 'c'},
    {"LblMajor", nullptr, 8280, 240, 4815, 7695, 8.25, false, 'l'},
};

// clang-format off
constexpr Control frmAsaInfo[] = {
    {"Label2", "ASA 1", 120, 120, 855, 855, standard, true, 'c'},
    {"Label4", "en bonne santé", 960, 120, 4695, 855, standard, false, 'c'},
    {"Label1", "ASA 2", 120, 960, 855, 855, standard, true, 'c'},
    {"Label3", "affection mineure; sans répercussion sur la vie journalière", 960, 960, 4695, 855, standard, false, 'c'},
    {"Label5", "ASA 3", 120, 1800, 855, 855, standard, true, 'c'},
    {"Label6", "affection majeure; avec répercussion sur la vie journalière", 960, 1800, 4695, 855, standard, false, 'c'},
    {"CmdUitgebreid", "liste détaillee des exemples", 480, 2760, 4815, 495, standard, false, 0, 0},
};
// clang-format on

// Row by row: the heading, then the cells for grade 2 and grade 3.
// clang-format off
constexpr Control frmAsaUitgebreid[] = {
    {"Label1", "", 0, 0, 1815, 255, 8.25, true, 'c'},
    {"Label8", "ASA GRADE 2", 1800, 0, 4695, 255, 8.25, true, 'c'},
    {"Label9", "ASA GRADE 3", 6480, 0, 4695, 255, 8.25, true, 'c'},
    {"Label2", "ASA definition", 0, 240, 1815, 375, 8.25, true, 'c'},
    {"Label6", "A patient with mild systemic disease", 1800, 240, 4695, 375, 8.25, false, 'l'},
    {"Label7", "A patient with severe systemic disease", 6480, 240, 4695, 375, 8.25, false, 'l'},
    {"Label3", "Cardiovascular (CVD):", 0, 600, 1815, 495, 8.25, true, 'c'},
    {"Label4", "Current angina", 0, 1080, 1815, 255, 8.25, true, 'c'},
    {"Label10", "Occasional use of glyceryl trinitrate (GTN) spray (two to three times per month). Does not include patients with unstable angina who would be ASA grade 3", 1800, 600, 4695, 735, 8.25, false, 'l'},
    {"Label13", "Regular use of GTN spray (two or three times per week) or unstable angina", 6480, 600, 4695, 735, 8.25, false, 'l'},
    {"Label5", "Exercise tolerance", 0, 1320, 1815, 375, 8.25, true, 'c'},
    {"Label11", "Not limiting activity", 1800, 1320, 4695, 375, 8.25, false, 'l'},
    {"Label12", "Limiting activity", 6480, 1320, 4695, 375, 8.25, false, 'l'},
    {"Label14", "Hypertension", 0, 1680, 1815, 375, 8.25, true, 'c'},
    {"Label18", "Well controlled using a single antihypertensive medication", 1800, 1680, 4695, 375, 8.25, false, 'l'},
    {"Label26", "Not well controlled, requiring multiple antihypertensive medications", 6480, 1680, 4695, 375, 8.25, false, 'l'},
    {"Label15", "Diabetes", 0, 2040, 1815, 495, 8.25, true, 'c'},
    {"Label19", "Well controlled, no obvious diabetic complications", 1800, 2040, 4695, 495, 8.25, false, 'l'},
    {"Label27", "Not well controlled, diabetic complications, eg claudication, impaired renal function", 6480, 2040, 4695, 495, 8.25, false, 'l'},
    {"Label16", "Previous coronary revascularisation", 0, 2520, 1815, 495, 8.25, true, 'c'},
    {"Label20", "Not directly relevant - depends on current signs and symptoms", 1800, 2520, 4695, 495, 8.25, false, 'l'},
    {"Label28", "", 6480, 2520, 4695, 495, 8.25, false, 'l'},
    {"Label17", "COAD/COPD", 0, 3000, 1815, 735, 8.25, true, 'c'},
    {"Label21", "Productive cough, wheeze well controlled by inhalers, occasional episodes of acute chest infection", 1800, 3000, 4695, 735, 8.25, false, 'l'},
    {"Label29", "Breathlessness on minimal exertion, eg stair climbing, carrying shopping, distressingly wheezy much of the time, several episodes per year of acute chest infection", 6480, 3000, 4695, 735, 8.25, false, 'l'},
    {"Label23", "Asthma", 0, 3720, 1815, 735, 8.25, true, 'c'},
    {"Label25", "Well controlled by medications/inhalers, not limiting lifestyle", 1800, 3720, 4695, 735, 8.25, false, 'l'},
    {"Label30", "Poorly controlled, limiting lifestyle - on high dose of inhaler/oral steroids, frequent hospital admission on account of asthma exacerbation", 6480, 3720, 4695, 735, 8.25, false, 'l'},
    {"Label24", "Renal disease", 0, 4440, 1815, 495, 8.25, true, 'c'},
    {"Label22", "Elevated  creatinine (creatinine > 100 µmol/L and < 200 µmol/L), some dietary restrictions", 1800, 4440, 4695, 495, 8.25, false, 'l'},
    {"Label31", "Documented poor renal function (creatinine > 200 µmol/L), regular dialysis programme (peritoneal or haemodialysis)", 6480, 4440, 4695, 495, 8.25, false, 'l'},
};
// clang-format on

constexpr Control frmCalc[] = {
    {"Label1", "poids en kgs :", 120, 240, 1695, 255, standard, false, 'c'},
    {"TxtGewicht", "", 1920, 120, 1455, 375, standard, false, 0, 0},
    {"Label2", "taille en m :", 120, 720, 1695, 255, standard, false, 'c'},
    {"TxtLengte", "", 1920, 600, 1455, 375, standard, false, 0, 1},
    {"CmdBereken", "calculer BMI", 4080, 120, 1335, 855, standard, true, 0, 2},
    {"Label3", "BMI :", 120, 1380, 1695, 255, standard, true, 'c'},
    {"TxtBMI", "", 1920, 1260, 1455, 375, standard, false, 0, 3},
};

// Ties a control table to the window it describes. The span lets tables of different lengths stand
// in one array; it only refers to them, which holds because they are constants that live as long
// as the program.
struct Window {
    // Serves as the test row's tag, as the key for windowNamed() and as the name open() looks for,
    // so it must equal the window's class name or, for a popup, its object name.
    const char *name;
    // Holds accented letters and is read as UTF-8, whereas the names are plain ASCII and go
    // through fromLatin1().
    const char *title;
    int width, height; // client area, twips
    std::span<const Control> controls;
};

// Every data function except surgeryLists_data() builds its rows from this array, so one more
// entry here adds rows to the window, control, tab order and, for options and check boxes, caption
// tests. A new page must also be reachable through open(), or its rows fail there.
const Window windows[] = {
    {"FrmLeeftijd", "Examens préopératifs", 8085, 6030, frmLeeftijd},
    {"FrmHeelkunde", "Examens préopératifs", 8085, 6030, frmHeelkunde},
    {"FrmAsa", "Examens préopératifs", 8085, 6030, frmAsa},
    {"FrmObees", "Examens préopératifs", 8085, 6030, frmObees},
    {"FrmAnemie", "Examens préopératifs", 8085, 6030, frmAnemie},
    {"FrmComorbiditeit", "Examens préopératifs", 8085, 6030, frmComorbiditeit},
    {"FrmGeneesmiddelen", "Examens préopératifs", 8085, 6030, frmGeneesmiddelen},
    {"FrmAnesthesie", "Examens préopératifs", 8085, 6030, frmAnesthesie},
    {"FrmOnderzoeken", "Examens préopératifs", 8085, 6030, frmOnderzoeken},
    {"FrmHeelkundeInfo", "Form1", 5775, 2880, frmHeelkundeInfo},
    {"FrmHeelkundeUitgebreid", "Form1", 13110, 7935, frmHeelkundeUitgebreid},
    {"FrmAsaInfo", "Form1", 5775, 3375, frmAsaInfo},
    {"FrmAsaUitgebreid", "Form1", 11175, 4935, frmAsaUitgebreid},
    {"FrmCalc", "Calculateur BMI", 5655, 1800, frmCalc},
};

// LblMinor: 18
// The procedure lists, item by item.
const QStringList LblMinor{
    QStringLiteral("Release of entrapment of peripheral nerve at wrist"),
    QStringLiteral(" Clearance of external auditory canal"),
    QStringLiteral(" Drainage of middle ear"),
    QStringLiteral(" Operations on septum of nose"),
    QStringLiteral(" Operations on external nose"),
    QStringLiteral(" Diagnostic endoscopic examination of larynx"),
    QStringLiteral(" Endoscopic operations on bronchus"),
    QStringLiteral(" Simple extraction of tooth"),
    QStringLiteral(" Diagnostic fibreoptic endoscopic examination/oesophagus"),
    QStringLiteral(" Diagnostic fibreoptic endoscopic exam/upper gastrointe"),
    QStringLiteral(" Diagnostic endoscopic examination of bladder"),
    QStringLiteral(" Operations on hydrocele sac"),
    QStringLiteral(" Excision of vas deferens"),
    QStringLiteral(" Operations on prepuce"),
    QStringLiteral(" Operations on bartholin gland"),
    QStringLiteral(" Extirpation of lesion of skin or subcutaneous tissue"),
    QStringLiteral(" Suture of skin or subcutaneous tissue"),
    QStringLiteral(" Incision of skin or subcutaneous tissue"),
};
// LblIntermediate: 39
const QStringList LblIntermediate{
    QStringLiteral("Extracranial extirpation of vagus nerve"),
    QStringLiteral(" Electroconvulsive therapy"),
    QStringLiteral(" Other excision of breast"),
    QStringLiteral(" Extraction of lens"),
    QStringLiteral(" Prosthesis of lens"),
    QStringLiteral(" Operations on mastoid"),
    QStringLiteral(" Repair of eardrum"),
    QStringLiteral(" Operations on adenoids"),
    QStringLiteral(" Microtherapeutic endoscopic operations on larynx"),
    QStringLiteral(" Other therapeutic endoscopic operations on larynx"),
    QStringLiteral(" Surgical removal of tooth"),
    QStringLiteral(" Excision of tonsil"),
    QStringLiteral(" Excision of salivary gland"),
    QStringLiteral(" Endoscopic operations on oesophagus"),
    QStringLiteral(" Endoscopic operations on upper gastrointestinal tract"),
    QStringLiteral(" Endoscopic operations on colon"),
    QStringLiteral(" Operations on haemorrhoid"),
    QStringLiteral(" Endoscopic operations on bile and pancreatic ducts"),
    QStringLiteral(" Transluminal operations on coronary artery"),
    QStringLiteral(" Operations on varicose vein of leg"),
    QStringLiteral(" Endoscopic operations on kidney"),
    QStringLiteral(" Endoscopic operations on ureter"),
    QStringLiteral(" Endoscopic operations on bladder"),
    QStringLiteral(" Placement of testis in scrotum"),
    QStringLiteral(" Operations on cervix uteri"),
    QStringLiteral(" Evacuation of contents of uterus"),
    QStringLiteral(" Open occlusion of fallopian tube"),
    QStringLiteral(" Endoscopic occlusion of fallopian tube"),
    QStringLiteral(" Skin graft operations"),
    QStringLiteral(" Operations on inguinal hernia"),
    QStringLiteral(" Operations on other abdominal hernia"),
    QStringLiteral(" Endoscopic operations on peritoneum"),
    QStringLiteral(" Division of bone"),
    QStringLiteral(" Reduction of fracture of bone"),
    QStringLiteral(" Graft of bone marrow"),
    QStringLiteral(" Reduction of traumatic dislocation of joint"),
    QStringLiteral(" Open operations on semilunar cartilage"),
    QStringLiteral(" Endoscopic operations on joint"),
    QStringLiteral(" Compensation for renal failure"),
};
// LblMajor: 22
const QStringList LblMajor{
    QStringLiteral("Excision of thyroid gland"),
    QStringLiteral(" Total excision of breast"),
    QStringLiteral(" Operations on trachea"),
    QStringLiteral(" Operations on diaphragmatic hernia"),
    QStringLiteral(" Open operations on bladder"),
    QStringLiteral(" Operations on outlet of female bladder"),
    QStringLiteral(" Open excision of prostate"),
    QStringLiteral(" Endoscopic resection of outlet of male bladder"),
    QStringLiteral(" Other therapeutic endoscopic operations on outlet of male bladder"),
    QStringLiteral(" Other therapeutic endoscopic operations on prostate"),
    QStringLiteral(" Repair of prolapse of vagina"),
    QStringLiteral(" Excision of uterus"),
    QStringLiteral(" Excision of adnexa of uterus"),
    QStringLiteral(" Other endoscopic operations on fallopian tube"),
    QStringLiteral(" Caesarean delivery"),
    QStringLiteral(" Excision of bone"),
    QStringLiteral(" Prosthetic replacement of head of femur"),
    QStringLiteral(" Prosthetic replacement of other articulation"),
    QStringLiteral(" Fixation of joint"),
    QStringLiteral(" Amputation"),
    QStringLiteral(" Operations for sexual transformation"),
    QStringLiteral(" Corrections of congenital deformity of limb"),
};

int pixels(int twips)
{
    return qRound(twips / 15.0); // 15 twips make a pixel at 96 dpi
}

// Each of the four values is rounded on its own, so the size does not depend on the position.
// ChkRevascularisatie, at 850, 2065 with size 2040 by 240, becomes QRect(57, 138, 136, 16).
QRect place(const Control &control)
{
    return QRect(pixels(control.left), pixels(control.top), pixels(control.width),
                 pixels(control.height));
}

// Where the control stands in its container: a group that holds controls for a screen
// reader draws nothing and is no container.
QRect placeInContainer(const QWidget &control)
{
    // geometry() is relative to the direct parent, so the position of every group in between has
    // to be added to reach the container the table measures from.
    QRect place = control.geometry();
    // The cast gives null for the first parent that is no ControlGroup and also for a missing
    // parent, so the loop ends at the real container or at the top of the tree. Nested groups are
    // added up one after the other.
    for (const QWidget *parent = control.parentWidget(); qobject_cast<const ControlGroup *>(parent);
         parent = parent->parentWidget())
        place.translate(parent->pos());
    return place;
}

// The reference points into the constant `windows` array, so callers may keep it, and pointers to
// its controls, for the whole test.
const Window &windowNamed(const QString &name)
{
    for (const Window &window : windows) {
        if (QString::fromLatin1(window.name) == name)
            return window;
    }
    // qFatal() does not return, so the function needs no value here. A name that is not in the
    // table is a mistake in the test itself and ends the whole run.
    qFatal("no window %s", qPrintable(name));
}

// Frames, labels and lines take no focus: their tab index only orders them.
bool takesFocus(const Control &control)
{
    const QString name = QString::fromLatin1(control.name);
    // The prefix tests are needed because some of these rows do carry an index: Frame1 has 0 and
    // Label1 has 1 on the question pages, yet the first control that can hold the focus is
    // CmdVolgende with 2.
    return control.tab >= 0 && !name.startsWith(u"Frame") && !name.startsWith(u"Label")
        && !name.startsWith(u"Lbl");
}

// Gives the text the table calls the caption, whatever property the kind of widget keeps it in:
// the title of a group box, the content of an edit box, the text of a label or button.
QString captionOf(const QWidget *widget)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    // A widget of none of these kinds yields a null string, which compares equal to the "" of a
    // table row, so a frame that is not a QGroupBox still passes with an empty caption.
    return QString();
}

// The controls a user sees: everything that shows a text, a picture or a box, and the
// frames that hold a group.
bool isControl(const QWidget *widget)
{
    // The name test catches frames that are not a QGroupBox. Helper widgets of other kinds are
    // left out, so window() does not count them as extra controls. Visibility is not looked at
    // here; the caller checks it.
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QGroupBox *>(widget)
        || widget->objectName().startsWith(u"Frame");
}

// Returns the first visible top-level window with this object name or class name, or nullptr. It
// looks once and does not wait, so the window has to be shown by the time it is called.
QWidget *visibleTopLevel(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A closed window may still be in the list, so visibility is tested as well as the name.
        // Either name will do: the popups and pages need not carry their class name as object
        // name.
        if (window->isVisible()
            && (window->objectName() == name
                || QString::fromLatin1(window->metaObject()->className()) == name))
            return window;
    }
    return nullptr;
}

// The popups' cells and button, and the arrow buttons, stand on light grey.
bool lightGrey(const QString &window, const Control &control)
{
    const QString name = QString::fromLatin1(control.name);
    // The suffixes pick out the four reference popups, where every control counts as grey. On the
    // other windows only the two arrow buttons do.
    return (window.endsWith(u"Info") || window.endsWith(u"Uitgebreid")) || name == u"CmdVolgende"
        || name == u"CmdVorige";
}

// Finds the ground colour of a drawn control: the ground covers more pixels than the text or a
// border, so the most frequent colour is the one behind them. Letters smoothed at their edges
// spread over many colours and do not win.
QColor mostUsedColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // Starts from a colour that normally has no count, for which value() gives 0, so the first
    // entry replaces it. An image without pixels leaves it at 0, which comes out as black.
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most))
            most = it.key();
    }
    // This constructor ignores the alpha part, so the result is opaque and can be compared with a
    // plain QColor(r, g, b).
    return QColor(most);
}

// A click as the user makes it: the window that holds the button is active first.
void click(QWidget *button)
{
    // A failing check returns from this helper only, and the caller carries on. In open() the
    // expected window then does not appear, and openInto() fails on the null result.
    QVERIFY(button);
    // Activation arrives through the event loop, so the comparison is repeated while events are
    // handled, until it holds or the macro's time runs out.
    QTRY_COMPARE(QApplication::activeWindow(), button->window());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// Qt Test runs the private slots; a slot ending in _data fills the rows for the test of the same
// name. Each row opens its window anew between init() and cleanup(), so no row relies on another.
// The registry, the recording platform and startPages() come from the fixture base. A test calls
// openInto(), stops if that failed, and then compares the window with its entry in `windows`.
class TstWindows final : public QObject, private RegistryFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Called before every data row, not just once per test function; cleanup() likewise runs after
    // every row, also after one that failed.
    void init();
    void cleanup();

    void window_data();
    void window();
    void controls_data();
    void controls();
    void tabOrder_data();
    void tabOrder();
    void surgeryLists_data();
    void surgeryLists();
    void captionDrawnOnce_data();
    void captionDrawnOnce();

private:
    // Declared outside the slots, as are the two below it, so that Qt Test does not run these
    // helpers as tests.
    void checkPictureFocusFrame(QAbstractButton *button);
    // Returns nullptr when the window is unknown or did not appear; it may also have recorded a
    // failure through click().
    QWidget *open(const QString &name);
    // Hands the window back through a parameter because the check macros return without a value
    // and so need a void function. A failure here does not end the calling test: each caller must
    // look at currentTestFailed() before using `window`.
    void openInto(const QString &name, QPointer<QWidget> &window);
};

// Runs once, before the first page is built. The pixel checks depend on the style: where the focus
// frame lies, how an indicator is drawn and where the caption begins.
void TstWindows::initTestCase()
{
    // The program's style on every platform (app/look.cpp), not the platform's default.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TstWindows::init()
{
    // cleanup() empties the registry after each row, and open() dereferences it, so it has to be
    // set up again before every row.
    startPages();
}

void TstWindows::cleanup()
{
    // The registry goes first, and the windows that are still there afterwards are closed. The
    // loop runs over a list returned by value, so closing a window does not disturb it.
    m_registry.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    // topLevelWidgets() also lists hidden windows, so closing is not enough: they must be
    // destroyed. Waiting handles events, which lets deferred deletions run. A window left over
    // would otherwise be found by the next row and could be taken for the one it opens.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Opens the window as the user does: the pages shown, the popups and the calculator from
// the buttons that open them.
QWidget *TstWindows::open(const QString &name)
{
    Registry &pages = *m_registry;
    // The page FrmHeelkunde shares its prefix with its popups and is excluded here, so it falls
    // through to the page lookup below. Both FrmHeelkundeInfo and FrmHeelkundeUitgebreid start
    // from this page's CmdInfo button.
    if (name.startsWith(u"FrmHeelkunde") && name != u"FrmHeelkunde") {
        pages.heelkunde().showPage();
        click(pages.heelkunde().CmdInfo);
    } else if (name.startsWith(u"FrmAsa") && name != u"FrmAsa") {
        pages.asa().showPage();
        click(pages.asa().CmdInfo);
    } else if (name == u"FrmCalc") {
        pages.obees().showPage();
        click(pages.obees().CmdCalc);
    } else {
        PageFrame *page = nullptr;
        // The table knows a page by its class name and the registry by its enum value, so the
        // pages are searched for the one whose class has the wanted name.
        for (const Page which :
             {Page::Leeftijd, Page::Heelkunde, Page::Asa, Page::Obees, Page::Anemie,
              Page::Comorbiditeit, Page::Geneesmiddelen, Page::Anesthesie, Page::Onderzoeken}) {
            PageFrame &candidate = pages.page(which);
            if (QString::fromLatin1(candidate.metaObject()->className()) == name)
                page = &candidate;
        }
        // A name that belongs to no page ends here, and openInto() reports it.
        if (!page)
            return nullptr;
        page->showPage();
    }
    // The detailed lists lie one step further: the short popup opened above must be found first,
    // and its button clicked. For FrmAsaUitgebreid the name looked up is FrmAsaInfo.
    if (name.endsWith(u"Uitgebreid")) {
        QWidget *const info = visibleTopLevel(
            QString(name).replace(QStringLiteral("Uitgebreid"), QStringLiteral("Info")));
        if (!info)
            return nullptr;
        // Should the button not be found, click() receives a null pointer and records the failure.
        click(info->findChild<QPushButton *>(QStringLiteral("CmdUitgebreid")));
    }
    // The window is looked up again by name even for a page, so a page that was asked to show but
    // is not visible also gives nullptr.
    return visibleTopLevel(name);
}

void TstWindows::openInto(const QString &name, QPointer<QWidget> &window)
{
    // The caller's QPointer turns null if the window is destroyed during the test, where a plain
    // pointer would dangle.
    window = open(name);
    QVERIFY2(window, qPrintable(name));
    // Focus only settles in an active window, so the tests that follow must not begin before
    // activation has arrived.
    QTRY_COMPARE(QApplication::activeWindow(), window.data());
}

void TstWindows::window_data()
{
    QTest::addColumn<QString>("name");
    // clang-format off
    for (const Window &window : windows)
        QTest::newRow(window.name) << QString::fromLatin1(window.name);
    // clang-format on
}

// The caption, the client area, and nothing shown beyond the listed controls, each once.
void TstWindows::window()
{
    QFETCH(QString, name);
    const Window &expected = windowNamed(name);
    QPointer<QWidget> window;
    openInto(name, window);
    // The checks inside openInto() return from that function alone. Without this test the code
    // below would go on with a null window.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(window->windowTitle(), QString::fromUtf8(expected.title));
    // size() leaves out the title bar and border that the system adds, so it is the client area. A
    // question page of 8085 by 6030 twips must measure 539 by 402 pixels.
    QCOMPARE(window->size(), QSize(pixels(expected.width), pixels(expected.height)));

    QStringList listed;
    for (const Control &control : expected.controls)
        listed << QString::fromLatin1(control.name);
    QStringList shown;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // The search goes through all levels, so options inside a frame count too. Widgets that
        // are hidden within the window are left out, and the table need not list them.
        if (isControl(widget) && widget->isVisibleTo(window))
            shown << widget->objectName();
    }
    // The window's own controls in the order a screen reader walks them: as listed, row by
    // row in the grids.
    QStringList walked;
    // Only direct children are taken, as their order in the parent is what is compared. Controls
    // that lie inside a frame or group are not part of this comparison; the sorted one below still
    // covers them.
    for (const QWidget *widget : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (listed.contains(widget->objectName()))
            walked << widget->objectName();
    }
    QStringList inOrder;
    // Takes the same names in table order, so a difference shows a wrong order and not a missing
    // control. If the children stand as B, A and the table says A, B, then `walked` is B, A and
    // `inOrder` is A, B.
    for (const Control &control : expected.controls) {
        if (walked.contains(QString::fromLatin1(control.name)))
            inOrder << QString::fromLatin1(control.name);
    }
    QCOMPARE(walked, inOrder);

    // Sorting makes the last comparison independent of order while keeping duplicates: a missing
    // control, an extra one and one that exists twice each make the lists differ. The order has
    // been checked above, so nothing is lost.
    listed.sort();
    shown.sort();
    QCOMPARE(shown, listed);
}

// One row per control, so a failure names the window and the control in its tag, and the other
// controls are still tested. The row carries a window name and an index, from which controls()
// finds the table entry again.
void TstWindows::controls_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("row");
    // clang-format off
    for (const Window &window : windows) {
        for (std::size_t row = 0; row < window.controls.size(); ++row)
            QTest::addRow("%s %s", window.name, window.controls[row].name) << QString::fromLatin1(window.name) << int(row);
    }
    // clang-format on
}

void TstWindows::controls()
{
    QFETCH(QString, windowName);
    QFETCH(int, row);
    // The index was taken from this same span in controls_data(), so it is within range.
    const Control &expected = windowNamed(windowName).controls[std::size_t(row)];
    QPointer<QWidget> window;
    openInto(windowName, window);
    if (QTest::currentTestFailed())
        return;
    // All matches are fetched, not just the first, so that a second widget with the same name
    // fails the test instead of going unnoticed.
    const auto found = window->findChildren<QWidget *>(QString::fromLatin1(expected.name));
    QCOMPARE(found.size(), 1);
    QWidget *const control = found.first();
    QVERIFY(control->isVisibleTo(window));
    QCOMPARE(placeInContainer(*control), place(expected));
    // Only the three procedure labels have no caption in the table; surgeryLists() compares their
    // text.
    if (expected.caption)
        QCOMPARE(captionOf(control), QString::fromUtf8(expected.caption));
    if (expected.points > 0) {
        QCOMPARE(control->font().pointSizeF(), expected.points);
        QCOMPARE(control->font().bold(), expected.bold);
    }
    if (expected.align) {
        const auto *label = qobject_cast<const QLabel *>(control);
        QVERIFY(label);
        // The mask removes the vertical part of the alignment, which the table does not state.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                 expected.align == 'c' ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    // A button is judged by its palette, because the style shades the colour when it draws one and
    // a picture may cover it. Anything else is drawn and judged by the colour that fills most of
    // it.
    if (lightGrey(windowName, expected)) {
        const QColor grey(224, 224, 224);
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            QCOMPARE(button->palette().color(QPalette::Button), grey);
        else
            QCOMPARE(mostUsedColour(control->grab().toImage()), grey);
    }
    if (expected.pictureWidth) {
        const auto *button = qobject_cast<const QAbstractButton *>(control);
        QVERIFY(button);
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(expected.pictureWidth, expected.pictureHeight));
        // An icon never enlarges its picture: it returns a smaller pixmap if the source is
        // smaller. Equal sizes therefore show that the picture really has the stated size. The
        // device-independent size keeps this true on a scaled screen.
        QCOMPARE(button->icon().pixmap(button->iconSize()).deviceIndependentSize().toSize(),
                 button->iconSize());
        checkPictureFocusFrame(qobject_cast<QAbstractButton *>(control));
    }
}

// The picture fills its button, so a focused picture button shows the style's focus frame
// over it, two pixels inside the button's border: one line of the frame's colour on each
// side, with the border's own pixels and the picture outside it.
void TstWindows::checkPictureFocusFrame(QAbstractButton *button)
{
    // One pixel of difference still counts as filling: an arrow button of 1215 twips is 81 pixels
    // wide and its picture 80. CmdPrint, with 51 on 57 pixels, does not count and is left out.
    const bool fills = button->iconSize().width() >= button->width() - 1;
    // A disabled or hidden button cannot take the focus, so for it there is no frame to check and
    // the function returns without a failure.
    if (!fills || !button->isEnabled() || !button->isVisible())
        return;
    // Qt's styles draw the focus frame only in a window marked as used from the keyboard. A mouse
    // click opened some of these windows, so the mark is set by hand.
    button->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage image = button->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    // The left side supplies the reference colour for all four sides. Its own first check below
    // therefore holds by itself; for that side the pixel outside is what counts.
    const QRgb frame = image.pixel(2, middleY);
    // For each side, a point on the frame and the one just outside it, halfway along. On a button
    // of 81 by 41 pixels the points on the frame are (2, 20), (78, 20), (40, 2) and (40, 38).
    const struct {
        QPoint on, outside;
    } edges[] = {
        {{2, middleY}, {1, middleY}},
        {{right - 2, middleY}, {right - 1, middleY}},
        {{middleX, 2}, {middleX, 1}},
        {{middleX, bottom - 2}, {middleX, bottom - 1}},
    };
    // The frame is drawn smoothed, over whatever lies below it: near its colour, not exactly.
    const auto near = [](QRgb a, QRgb b) {
        // Takes the largest difference among red, green and blue. From (100, 100, 100), a pixel of
        // (108, 95, 100) is near, and one of (109, 100, 100) is not.
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))})
            <= 8;
    };
    for (const auto &edge : edges) {
        QVERIFY2(near(image.pixel(edge.on), frame), qPrintable(QString::number(edge.on.y())));
        // The pixel outside must differ, or a filled area or a thicker line would pass as a frame.
        QVERIFY2(!near(image.pixel(edge.outside), frame),
                 qPrintable(QString::number(edge.outside.y())));
    }
}

void TstWindows::tabOrder_data()
{
    // The same rows as for window(): one per window, by name.
    window_data();
}

// The controls that take the focus follow their tab indexes, and the first of them holds
// the focus when the window opens.
void TstWindows::tabOrder()
{
    QFETCH(QString, name);
    const Window &expected = windowNamed(name);
    // Pointers into the constant table, which stay valid while the list is sorted.
    QList<const Control *> order;
    for (const Control &control : expected.controls) {
        if (takesFocus(control))
            order << &control;
    }
    // The sort is not stable, so it relies on no two focusable controls of a window sharing a tab
    // index. For FrmLeeftijd it gives CmdVolgende (2), then the options with 3 to 7.
    std::sort(order.begin(), order.end(),
              [](const Control *a, const Control *b) { return a->tab < b->tab; });
    QStringList names;
    for (const Control *control : order)
        names << QString::fromLatin1(control->name);

    QPointer<QWidget> window;
    openInto(name, window);
    if (QTest::currentTestFailed())
        return;
    QStringList chain;
    // The focus chain is a ring that leads back to the window, which both starts and ends the walk
    // and is not itself listed.
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        // The chain holds every widget of the window, labels included. Only visible ones that
        // accept the Tab key count; a widget that takes the focus by click alone lacks this bit.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window))
            chain << widget->objectName();
    }
    QCOMPARE(chain, names);
    // FrmHeelkundeUitgebreid and FrmAsaUitgebreid hold nothing but labels, so no control may have
    // the focus there, and the key test below has nothing to work on.
    if (names.isEmpty()) {
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == window);
        return;
    }
    QWidget *const first = QApplication::focusWidget();
    QCOMPARE(first->objectName(), names.first());

    // Only Enter and Space press a button: another key on it changes nothing.
    const QList<QWidget *> windowsBefore = QApplication::topLevelWidgets();
    // On FrmCalc the first control is an edit box, which takes the letter as input. The cast below
    // then gives null and only the checks on windows and messages apply.
    QTest::keyClick(first, Qt::Key_A);
    // A button that Enter presses is held down at once, and clicks after a short animation.
    if (const auto *const button = qobject_cast<QAbstractButton *>(first))
        QVERIFY(!button->isDown());
    // An equal list means the key neither opened nor destroyed a window. The checks after it make
    // sure this one is still shown and active and that no message was issued.
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    QVERIFY(window->isVisible());
    QCOMPARE(QApplication::activeWindow(), window.data());
    QVERIFY(m_platform.messages.isEmpty());
}

// Covers the labels whose caption is nullptr in frmHeelkundeUitgebreid, which controls() leaves
// uncompared.
void TstWindows::surgeryLists_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("items");
    // clang-format off
    QTest::newRow("LblMinor") << "LblMinor" << LblMinor;
    QTest::newRow("LblIntermediate") << "LblIntermediate" << LblIntermediate;
    QTest::newRow("LblMajor") << "LblMajor" << LblMajor;
    // clang-format on
}

// Item by item, with CR LF between two items and nothing after the last.
void TstWindows::surgeryLists()
{
    QFETCH(QString, label);
    QFETCH(QStringList, items);
    QPointer<QWidget> window;
    openInto(QStringLiteral("FrmHeelkundeUitgebreid"), window);
    if (QTest::currentTestFailed())
        return;
    const auto *const list = window->findChild<QLabel *>(label);
    QVERIFY(list);
    // split() keeps empty parts and blanks. "A\r\n B" gives "A" and " B", so the leading blank in
    // the lists above is part of each item after the first; a line end after the last item would
    // add an empty string and fail.
    QCOMPARE(list->text().split(QStringLiteral("\r\n")), items);
}

namespace {
// Pixels of text in `image` right of `left`: dark on the light ground.
int ink(const QImage &image, int left)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Starting at `left` keeps the circle or square of an option out of the count.
        for (int x = left; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return count;
}
} // namespace

void TstWindows::captionDrawnOnce_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("row");
    // clang-format off
    for (const Window &window : windows) {
        for (std::size_t row = 0; row < window.controls.size(); ++row) {
            const QString name = QString::fromLatin1(window.controls[row].name);
            // Only check boxes and options draw a caption beside an indicator. `row` still counts
            // through the whole table, skipped controls included, because captionDrawnOnce()
            // indexes the full span with it.
            if (name.startsWith(u"Chk") || name.startsWith(u"Opt"))
                QTest::addRow("%s %s", window.name, window.controls[row].name) << QString::fromLatin1(window.name) << int(row);
        }
    }
    // clang-format on
}

// Each option's caption is drawn once, whole, wrapped within the control: about as much
// text as a label with the same caption, font and width shows.
void TstWindows::captionDrawnOnce()
{
    QFETCH(QString, windowName);
    QFETCH(int, row);
    const Control &expected = windowNamed(windowName).controls[std::size_t(row)];
    QPointer<QWidget> window;
    openInto(windowName, window);
    if (QTest::currentTestFailed())
        return;
    auto *const button = window->findChild<QAbstractButton *>(QString::fromLatin1(expected.name));
    QVERIFY(button);
    // A focus frame would add dark pixels to the count and would already be present in the picture
    // taken below as the unfocused state.
    QVERIFY(!button->hasFocus());
    QStyleOptionButton option;
    option.initFrom(button);
    // The data function lets through only names starting with Chk or Opt, so the first letter is
    // enough to tell the two kinds apart.
    const bool isCheckBox = expected.name[0] == 'C';
    // The area the style leaves for the caption, to the right of the indicator. Both the pixel
    // count and the expected focus frame are measured from it.
    const QRect text = button->style()->subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);

    // The measure to compare with: a label of the caption area's width and the button's height,
    // with the same font, colours and wrapping and no margins, so that the text breaks into the
    // same lines.
    QLabel reference(QString::fromUtf8(expected.caption));
    reference.setFont(button->font());
    reference.setPalette(button->palette());
    reference.setWordWrap(true);
    reference.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    reference.setContentsMargins(0, 0, 0, 0);
    reference.resize(text.width(), button->height());
    const int shown = ink(button->grab().toImage(), text.left());
    const int once = ink(reference.grab().toImage(), 0);
    // An empty reference would say nothing about the button, so it is reported on its own before
    // the ratio is tested.
    QVERIFY2(once > 0, qPrintable(QString::number(once)));
    // Leaves room for small differences in how the two widgets place and smooth the letters. With
    // 500 pixels in the reference, 401 to 624 pass; a caption drawn twice side by side would come
    // near 1000, and one cut in half near 250.
    QVERIFY2(shown > once * 4 / 5 && shown < once * 5 / 4,
             qPrintable(QStringLiteral("%1 pixels of text, %2 expected").arg(shown).arg(once)));

    // Beside it the circle or square, unticked and ticked, as the style draws it.
    const QRect indicator = button->style()->subElementRect(
        isCheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option,
        button);
    for (const bool checked : {false, true}) {
        button->setChecked(checked);
        // A fresh widget of the plain Qt class, with the same palette, font, size and state, shows
        // what the style draws by itself. The equal size puts its indicator in the same place, so
        // one rectangle serves for both.
        std::unique_ptr<QAbstractButton> plain;
        if (isCheckBox)
            plain = std::make_unique<QCheckBox>();
        else
            plain = std::make_unique<QRadioButton>();
        plain->setPalette(button->palette());
        plain->setFont(button->font());
        plain->resize(button->size());
        plain->setChecked(checked);
        // Only the indicator is grabbed, so it does not matter that the plain widget has no
        // caption. Converting both to one format without alpha leaves just the colours to compare.
        const QImage drawn =
            button->grab(indicator).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn, plain->grab(indicator).toImage().convertToFormat(QImage::Format_RGB32));
    }

    // With the focus from the keyboard, a frame around the caption, one pixel clear of it
    // left and right, and nothing else changes.
    const QImage unfocused = button->grab().toImage();
    // The button stays ticked from the last pass of the loop, in this picture and in the one
    // before, so the focus is the only difference between them.
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // Grows into the smallest rectangle around all changed pixels. Changes at (20, 5) and
            // (90, 25) alone would give one of 71 by 21 at (20, 5), so a stray change outside the
            // frame makes it too large.
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    // These must match the way the caption is laid out, or the box is computed for other line
    // breaks. With TextShowMnemonic an ampersand that marks a shortcut takes no width.
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QRect caption = QFontMetrics(button->font()).boundingRect(text, flags, button->text());
    // The frame is one pixel wider than the text on the left and on the right and equally high: a
    // caption box of 60 by 20 at (20, 5) gives 62 by 20 at (19, 5). It is cut to the button,
    // because nothing is drawn beyond its edge.
    QCOMPARE(changed, caption.adjusted(-1, 0, 1, 0) & button->rect());
}

// Supplies main() with a QApplication and runs the slots of the class. The .moc file has to be
// included after it because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TstWindows)
#include "tst_windows.moc"

/*
 * Keeps the example procedures of each grade of surgery as constant tables and turns a table into
 * one block of text. The accessors hand out views of the tables without copying, and listText
 * joins whatever view it is given, so a caller normally passes the result of an accessor straight
 * to it. Nothing here changes at run time, and the calls may come in any order. The order of a
 * table is the order of the lines in the text.
 */
#include "windows/surgerylists.h"

// The leading space is part of the data, and listText neither adds nor trims it. An item put in
// front of the first one therefore has to come without a space, and the old first item then needs
// one.
static constexpr const char *minor[] = {
    "Release of entrapment of peripheral nerve at wrist",
    " Clearance of external auditory canal",
    " Drainage of middle ear",
    " Operations on septum of nose",
    " Operations on external nose",
    " Diagnostic endoscopic examination of larynx",
    " Endoscopic operations on bronchus",
    " Simple extraction of tooth",
    " Diagnostic fibreoptic endoscopic examination/oesophagus",
    " Diagnostic fibreoptic endoscopic exam/upper gastrointe",
    " Diagnostic endoscopic examination of bladder",
    " Operations on hydrocele sac",
    " Excision of vas deferens",
    " Operations on prepuce",
    " Operations on bartholin gland",
    " Extirpation of lesion of skin or subcutaneous tissue",
    " Suture of skin or subcutaneous tissue",
    " Incision of skin or subcutaneous tissue",
};

static constexpr const char *intermediate[] = {
    "Extracranial extirpation of vagus nerve",
    " Electroconvulsive therapy",
    " Other excision of breast",
    " Extraction of lens",
    " Prosthesis of lens",
    " Operations on mastoid",
    " Repair of eardrum",
    " Operations on adenoids",
    " Microtherapeutic endoscopic operations on larynx",
    " Other therapeutic endoscopic operations on larynx",
    " Surgical removal of tooth",
    " Excision of tonsil",
    " Excision of salivary gland",
    " Endoscopic operations on oesophagus",
    " Endoscopic operations on upper gastrointestinal tract",
    " Endoscopic operations on colon",
    " Operations on haemorrhoid",
    " Endoscopic operations on bile and pancreatic ducts",
    " Transluminal operations on coronary artery",
    " Operations on varicose vein of leg",
    " Endoscopic operations on kidney",
    " Endoscopic operations on ureter",
    " Endoscopic operations on bladder",
    " Placement of testis in scrotum",
    " Operations on cervix uteri",
    " Evacuation of contents of uterus",
    " Open occlusion of fallopian tube",
    " Endoscopic occlusion of fallopian tube",
    " Skin graft operations",
    " Operations on inguinal hernia",
    " Operations on other abdominal hernia",
    " Endoscopic operations on peritoneum",
    " Division of bone",
    " Reduction of fracture of bone",
    " Graft of bone marrow",
    " Reduction of traumatic dislocation of joint",
    " Open operations on semilunar cartilage",
    " Endoscopic operations on joint",
    " Compensation for renal failure",
};

// The same organ can occur in several grades, told apart by the kind of procedure: for the
// bladder, a diagnostic endoscopy is minor, endoscopic operations are intermediate and open
// operations are major.
static constexpr const char *major[] = {
    "Excision of thyroid gland",
    " Total excision of breast",
    " Operations on trachea",
    " Operations on diaphragmatic hernia",
    " Open operations on bladder",
    " Operations on outlet of female bladder",
    " Open excision of prostate",
    " Endoscopic resection of outlet of male bladder",
    " Other therapeutic endoscopic operations on outlet of male bladder",
    " Other therapeutic endoscopic operations on prostate",
    " Repair of prolapse of vagina",
    " Excision of uterus",
    " Excision of adnexa of uterus",
    " Other endoscopic operations on fallopian tube",
    " Caesarean delivery",
    " Excision of bone",
    " Prosthetic replacement of head of femur",
    " Prosthetic replacement of other articulation",
    " Fixation of joint",
    " Amputation",
    " Operations for sexual transformation",
    " Corrections of congenital deformity of limb",
};

std::span<const char *const> minorItems()
{
    // The span takes its length from the array, so an added item needs no count changed. The array
    // is static, so the view stays valid for the whole run.
    return minor;
}
std::span<const char *const> intermediateItems()
{
    return intermediate;
}
std::span<const char *const> majorItems()
{
    return major;
}

// Builds a new string that the caller owns; a pointer from its c_str() lasts only as long as that
// string. No item may be null, as each is appended as a C string.
std::string listText(std::span<const char *const> items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The separator goes before every item but the first, so "A" and " B" give "A\r\n B", and
        // an empty list gives an empty text.
        if (i > 0)
            text += "\r\n";
        text += items[i];
    }
    return text;
}

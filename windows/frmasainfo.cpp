/*
 * Lays out a two-column popup, class on the left and description on the right. The constructor
 * hands the cell table to the base, then ties each description to its class by cell name. The
 * button leads on to the table of examples.
 */
#include "windows/frmasainfo.h"

#include "windows/frmasauitgebreid.h"

using enum Cell::Weight;
using enum Cell::Alignment;

static constexpr Cell cells[] = {
    {"Label2", "ASA 1", 120, 120, 855, 855, 9.75, Bold, Centred},
    {"Label4", "en bonne santé", 960, 120, 4695, 855, 9.75, Normal, Centred},
    {"Label1", "ASA 2", 120, 960, 855, 855, 9.75, Bold, Centred},
    {"Label3", "affection mineure; sans répercussion sur la vie journalière", 960, 960, 4695, 855,
     9.75, Normal, Centred},
    {"Label5", "ASA 3", 120, 1800, 855, 855, 9.75, Bold, Centred},
    {"Label6", "affection majeure; avec répercussion sur la vie journalière", 960, 1800, 4695, 855,
     9.75, Normal, Centred},
};

// Each class's description said with the class.
static constexpr HeadedCell headed[] = {
    {"Label4", {"Label2"}},
    {"Label3", {"Label1"}},
    {"Label6", {"Label5"}},
};

// The base is built before the member, so detailsButton can already be called in the initialiser
// list.
FrmAsaInfo::FrmAsaInfo(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmAsaInfo"), QSize(5775, 3375), cells)
    , CmdUitgebreid(
          detailsButton(QStringLiteral("liste détaillee des exemples"), 480, 2760, 4815, 495))
{
    setAccessibleName(QStringLiteral("Classes ASA"));
    nameAfterHeadings(headed);
    // The next popup gets the same tracker and page as this one.
    connect(CmdUitgebreid, &QPushButton::clicked, this,
            [this] { openPopup<FrmAsaUitgebreid>(this->activation(), this->page(), *this); });
}

#include "windows/frmheelkundeuitgebreid.h"

#include "windows/surgerylists.h"

#include <QKeyEvent>
#include <QLabel>

using enum Cell::Weight;
using enum Cell::Alignment;

// The list cells are empty here; the lists come in when the window loads.
static constexpr Cell cells[] = {
    {"Label1", "MINOR", 0, 0, 4335, 255, 8.25, Bold, Centred},
    {"LblMinor", "", 0, 240, 4335, 7695, 8.25, Normal, Left, true},
    {"Label2", "INTERMEDIATE", 4320, 0, 3975, 255, 8.25, Bold, Centred},
    {"LblIntermediate", "", 4320, 240, 3975, 7695, 8.25, Normal, Left, true},
    {"Label3", "MAJOR", 8280, 0, 4815, 255, 8.25, Bold, Centred},
    {"LblMajor", "", 8280, 240, 4815, 7695, 8.25, Normal, Left, true},
};

// A list's items as a screen reader says them, without the leading space they are shown with.
static QStringList spokenItems(std::span<const char *const> items)
{
    QStringList spoken;
    for (const char *item : items)
        spoken.append(QString::fromUtf8(item).trimmed());
    return spoken;
}

SpokenListLabel *FrmHeelkundeUitgebreid::listCell(const char *name) const
{
    auto *const label = qobject_cast<SpokenListLabel *>(cell(name));
    Q_ASSERT(label);
    return label;
}

FrmHeelkundeUitgebreid::FrmHeelkundeUitgebreid(ActivationTracker &activation, QWidget &page)
    : ReferencePopup(activation, page, QStringLiteral("FrmHeelkundeUitgebreid"), QSize(13110, 7935),
                     cells)
    , LblMinor(listCell("LblMinor"))
    , LblIntermediate(listCell("LblIntermediate"))
    , LblMajor(listCell("LblMajor"))
{
    setAccessibleName(QStringLiteral("Exemples détaillés des degrés de chirurgie"));
    // Said as the window opens: nothing in it takes the focus to show the way.
    setAccessibleDescription(QStringLiteral("Les flèches lisent les exemples un à un."));
    // Each list named by its grade, its items read one at a time by the arrows.
    const SpokenList lists[] = {
        {LblMinor, cell("Label1")->text(), spokenItems(minorItems())},
        {LblIntermediate, cell("Label2")->text(), spokenItems(intermediateItems())},
        {LblMajor, cell("Label3")->text(), spokenItems(majorItems())},
    };
    m_spoken.emplace(lists);
    loadLists();
}

void FrmHeelkundeUitgebreid::keyPressEvent(QKeyEvent *event)
{
    if (!m_spoken->step(*event))
        ReferencePopup::keyPressEvent(event);
}

// Every opening is a new window, so the lists are built anew each time.
void FrmHeelkundeUitgebreid::loadLists()
{
    LblMinor->setText(QString::fromStdString(listText(minorItems())));
    LblIntermediate->setText(QString::fromStdString(listText(intermediateItems())));
    LblMajor->setText(QString::fromStdString(listText(majorItems())));
}

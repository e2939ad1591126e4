#include "pages/frmleeftijd.h"

#include "kit/optiongroup.h"

#include <QButtonGroup>

static constexpr ControlRow options[] = {
    {"< 16", 600, 1080, 855, 495},    {"16 - 50", 600, 1710, 975, 495},
    {"51 - 60", 600, 2340, 975, 495}, {"61 - 70", 600, 2970, 975, 495},
    {"> 70", 600, 3600, 855, 495},
};

FrmLeeftijd::FrmLeeftijd(PageSet &pages)
    : PageFrame(pages, Page::Leeftijd, QStringLiteral("Question 1"), QStringLiteral("Age?"),
                Arrows::NextOnly)
{
    OptLeeftijd = codedOptionGroup(Frame1, QStringLiteral("OptLeeftijd"), options,
                                   CodedGroup::Leeftijd, leeftijd);
}

Decision FrmLeeftijd::decideNext()
{
    return nextFromLeeftijd(leeftijd);
}

QString FrmLeeftijd::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Leeftijd, code);
}

#include "pages/frmanemie.h"

#include "kit/optiongroup.h"

#include <QButtonGroup>

static constexpr ControlRow options[] = {
    {"non", 600, 1080, 975, 495},
    {"oui", 600, 1710, 855, 495},
};

FrmAnemie::FrmAnemie(PageSet &pages)
    : PageFrame(pages, Page::Anemie, QStringLiteral("Question 5"), question(),
                Arrows::NextAndPrevious)
{
    OptAnemie =
        codedOptionGroup(Frame1, QStringLiteral("OptAnemie"), options, CodedGroup::Anemie, anemie);
    setTabOrder({OptAnemie->button(0), OptAnemie->button(1)});
}

Decision FrmAnemie::decideNext()
{
    return nextFromAnemie(anemie);
}

QString FrmAnemie::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Anemie, code);
}

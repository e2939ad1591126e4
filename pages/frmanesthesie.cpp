#include "pages/frmanesthesie.h"

#include "kit/optiongroup.h"

#include <QButtonGroup>

static constexpr ControlRow options[] = {
    {"générale", 600, 1080, 1455, 495},
    {"locorégionale", 600, 1710, 1575, 495},
    {"non connue", 600, 2340, 1335, 495},
};

FrmAnesthesie::FrmAnesthesie(PageSet &pages)
    : PageFrame(pages, Page::Anesthesie, QStringLiteral("Question 7"),
                QStringLiteral("Quelle anesthésie?"), Arrows::NextAndPrevious)
{
    OptAnesthesie = codedOptionGroup(Frame1, QStringLiteral("OptAnesthesie"), options,
                                     CodedGroup::Anesthesie, anesthesie);
    setTabOrder({OptAnesthesie->button(0), OptAnesthesie->button(1), OptAnesthesie->button(2)});
}

Decision FrmAnesthesie::decideNext()
{
    return nextFromAnesthesie(anesthesie);
}

QString FrmAnesthesie::optionCaption(Code code)
{
    return captionForCode(options, CodedGroup::Anesthesie, code);
}

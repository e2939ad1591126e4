/*
 * Makes a bold "?" button at a fixed place in the given frame, which owns and deletes it.
 */
#include "pages/infobutton.h"

#include "kit/fonts.h"
#include "kit/twips.h"

#include <QPushButton>

QPushButton *infoButton(QWidget *frame)
{
    auto *const button = new QPushButton(QStringLiteral("?"), frame);
    button->setObjectName(QStringLiteral("CmdInfo"));
    button->setGeometry(twipsRect(3735, 1080, 615, 615));
    button->setFont(franklinGothicMedium(21.75, true));
    return button;
}

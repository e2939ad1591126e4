/*
 * Registers the font substitutes before setting the default font that relies on them.
 */
#include "app/look.h"

#include "kit/fonts.h"

#include <QApplication>

void setUpLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFontSubstitutes();
    QApplication::setFont(msSansSerif(8.25)); // the windows' default font
}

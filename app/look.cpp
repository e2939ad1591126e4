#include "app/look.h"

#include "kit/fonts.h"
#include "windows/referencepopup.h"

#include <QApplication>

void setUpLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFixedColours(); // from the style's own light palette
    installFontSubstitutes();
    QApplication::setFont(msSansSerif(8.25)); // the windows' default font
}

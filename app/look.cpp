#include "app/look.h"

#include "kit/fonts.h"
#include "windows/referencepopup.h"

#include <QApplication>
#include <QPixmapCache>

void setUpLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    installFixedColours(); // from the style's own light palette
    installFontSubstitutes();
    QApplication::setFont(msSansSerif(8.25)); // the windows' default font
    // Fusion draws each bevel and indicator into a pixmap and keeps it for the next paint,
    // by size, state and palette: about 1 MiB over a day, for drawings that cost well under
    // a millisecond to make again. It draws them the same way without the cache.
    QPixmapCache::setCacheLimit(0);
}

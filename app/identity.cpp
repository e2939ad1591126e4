#include "app/identity.h"

#include "resources/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

QString desktopId()
{
    return QStringLiteral(APP_DESKTOP_ID);
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral(APP_NAME));
    QCoreApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    QGuiApplication::setDesktopFileName(desktopId());
}

void setApplicationIcon()
{
    // The file installed as the desktop entry's icon, compiled in at 64 and 128 pixels, so
    // that the windows have it whatever the icon theme and wherever the program runs from.
    // A desktop asks a window for its icon at sizes in pixels, so each is there at a ratio
    // of 1; the small ones are scaled down from the largest.
    const QIcon picture = pictureIcon(Picture::AppIcon);
    const QSize size(64, 64);
    QImage largest = picture.pixmap(size, 2.0).toImage();
    largest.setDevicePixelRatio(1.0);
    QIcon icon;
    for (const int side : {16, 24, 32, 48})
        icon.addPixmap(QPixmap::fromImage(
            largest.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(picture.pixmap(size, 1.0));
    icon.addPixmap(QPixmap::fromImage(largest));
    QApplication::setWindowIcon(icon);
}

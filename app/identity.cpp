#include "app/identity.h"

#include "resources/pictures.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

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
    // The file installed as the desktop entry's icon, compiled in as pixels at 64 and 128,
    // so that the windows have it whatever the icon theme, wherever the program runs from
    // and without an SVG reader. A desktop asks a window for its icon at sizes in pixels, so
    // each is there at a ratio of 1; the small ones are scaled down from the largest.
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

namespace {

// Sets the icon once, after the first paint of the window that it watches (in the next pass
// of the event loop, when that paint is on the screen) or when its time is up.
class IconOncePainted final : public QObject {
public:
    explicit IconOncePainted(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        QTimer::singleShot(1000, this, &IconOncePainted::setIcon);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(0, this, &IconOncePainted::setIcon);
        }
        return false;
    }

private:
    void setIcon()
    {
        if (m_done)
            return;
        m_done = true;
        m_window.removeEventFilter(this);
        setApplicationIcon();
        deleteLater();
    }

    QWidget &m_window; // the parent
    bool m_done = false;
};

} // namespace

void setApplicationIconOncePainted(QWidget &firstWindow)
{
    new IconOncePainted(firstWindow);
}

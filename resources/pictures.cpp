#include "resources/pictures.h"

#include "resources/pixels.h"

#include <QImage>

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t pictureCount = static_cast<std::size_t>(Picture::AppIcon) + 1;

const baked::Pixels *pixelsOf(Picture picture)
{
    switch (picture) {
    case Picture::Next:
        return baked::next;
    case Picture::Previous:
        return baked::previous;
    case Picture::Calculator:
        return baked::calculator;
    case Picture::Printer:
        return baked::printer;
    case Picture::AppIcon:
        return baked::appIcon;
    }
    Q_UNREACHABLE();
}

QPixmap pixmapOf(const baked::Pixels &pixels)
{
    // The image only borrows the compiled-in pixels; the pixmap takes a copy of its own.
    const QImage image(reinterpret_cast<const uchar *>(pixels.data), pixels.width, pixels.height,
                       static_cast<qsizetype>(pixels.width) * 4,
                       static_cast<QImage::Format>(pixels.format));
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(pixels.scale);
    return pixmap;
}

} // namespace

QIcon pictureIcon(Picture picture)
{
    // One icon a picture for the whole run, which every button of it shares (QIcon is
    // implicitly shared): the nine pages' arrows then hold one copy of their pixels, not one
    // each.
    static std::array<QIcon, pictureCount> icons;
    QIcon &icon = icons.at(static_cast<std::size_t>(picture));
    if (icon.isNull()) {
        const baked::Pixels *const pixels = pixelsOf(picture);
        for (int i = 0; i < 2; ++i)
            icon.addPixmap(pixmapOf(pixels[i]));
    }
    return icon;
}

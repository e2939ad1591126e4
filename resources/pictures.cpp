#include "resources/pictures.h"

#include <QString>

#include <array>
#include <cstddef>

namespace {

constexpr std::size_t pictureCount = static_cast<std::size_t>(Picture::AppIcon) + 1;

QString nameOf(Picture picture)
{
    switch (picture) {
    case Picture::Next:
        return QStringLiteral("next");
    case Picture::Previous:
        return QStringLiteral("previous");
    case Picture::Calculator:
        return QStringLiteral("calculator");
    case Picture::Printer:
        return QStringLiteral("printer");
    case Picture::AppIcon:
        return QStringLiteral("app-icon");
    }
    Q_UNREACHABLE();
}

} // namespace

QIcon pictureIcon(Picture picture)
{
    // One icon a picture for the whole run, which every button of it shares (QIcon is
    // implicitly shared): the nine pages' arrows then hold one copy of their pixels.
    static std::array<QIcon, pictureCount> icons;
    QIcon &icon = icons.at(static_cast<std::size_t>(picture));
    if (icon.isNull()) {
        const QString name = nameOf(picture);
        icon.addFile(QStringLiteral(":/pictures/%1.png").arg(name));
        icon.addFile(QStringLiteral(":/pictures/%1@2x.png").arg(name));
    }
    return icon;
}

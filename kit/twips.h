#pragma once
// Positions and sizes are given in twips, 1440 to the inch: 15 twips make one pixel at
// 96 dpi. Qt's device-independent pixels are 96-dpi pixels, so high-DPI screens scale.

#include <QRect>
#include <QSize>

constexpr int twips(int t)
{
    return (t + (t >= 0 ? 7 : -7)) / 15; // rounded to the nearest pixel
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

#pragma once
// The program's pictures, drawn from their SVG sources in resources/ when the program is
// built and compiled in as PNG resources at 1x and 2x.

#include <QIcon>

enum class Picture { Next, Previous, Calculator, Printer, AppIcon };

// The picture at its own size in pixels (80 × 40 for the arrows), with its 2x pixels for
// high-DPI screens.
QIcon pictureIcon(Picture picture);

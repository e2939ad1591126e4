#pragma once
// The program's fonts. The faces it was designed with ("MS Sans Serif",
// "Franklin Gothic Medium") are asked for first; where they are missing, Qt's font
// substitution (set up by installFontSubstitutes at start) picks the nearest face here.

#include <QFont>

void installFontSubstitutes();

QFont msSansSerif(double points, bool bold = false);
QFont franklinGothicMedium(double points, bool bold = false);

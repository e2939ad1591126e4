#pragma once
// The program's fonts. The faces it was designed with ("MS Sans Serif",
// "Franklin Gothic Medium") are asked for first; where they are missing, Qt's font
// substitution (set up by installFontSubstitutes at start) picks the nearest face here.

#include <QFont>
#include <QList>

#include <optional>

class QWidget;

void installFontSubstitutes();

QFont msSansSerif(double points, bool bold = false);
QFont franklinGothicMedium(double points, bool bold = false);

// The narrowest a caption is condensed to, in percent of the face's width: narrower would
// no longer read as the face. Where that is not enough (a face with taller lines), the
// caption is set smaller instead, a quarter point at a time, down to 6 points at most.
inline constexpr int narrowestCaption = 85;

// `font` condensed by `step` steps: 1 to 15 condense it by that many percent, each step
// further takes a quarter point off its size at the narrowest width. Empty when `step` goes
// beyond the smallest size.
std::optional<QFont> condensed(const QFont &font, int step);

// The boxes are laid out for the design faces; a stand-in that runs wider could cut a
// caption or break it onto one line more. A caption fits where the ink of its glyphs ends
// in its box, one pixel clear of the control's right edge, and its lines stand in the box.

// Every caption of `window` (check boxes, option buttons, labels, push buttons) that does
// not fit, in as few lines as the face allows there, is condensed just enough, keeping
// face, size and weight.
void fitCaptions(QWidget &window);
// The same for the cells of a grid, whose texts wrap to as many lines as a cell holds: all
// condensed by one step together, so that the grid keeps one look.
void fitGridCaptions(const QList<QWidget *> &cells);
// Whether the caption of `control` fits it at `font`, as fitCaptions judges it.
bool captionFits(const QWidget &control, const QFont &font);

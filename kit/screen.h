#pragma once
// Where windows go: the screen the user works on, and what a window does on a screen that
// is smaller than itself.

class QRect;
class QScreen;
class QWidget;

// The screen of the program's active window; without one, the screen under the pointer;
// else the primary screen.
QScreen *workScreen();

// Places `window` (not yet shown) on `screen`, centred in its available area, or from its
// top left corner when it is larger. A window larger than that area is made as large as
// the area and its content scrolls, with the keyboard too; at a size that fits, nothing
// changes. placeWithin takes the available area itself (a screen's, or a test's).
void placeOn(QWidget &window, QScreen &screen);
void placeWithin(QWidget &window, const QRect &available);

// Shows `window` and makes it the active window, its focus drawn from the first moment,
// not only after a first Tab (showing clears that).
void showActive(QWidget &window);

#pragma once
// The window buffer (the backing store that a top-level window is painted into) of a window
// that is hidden and not about to be seen again soon.

class QHideEvent;
class QWidget;

// Gives back the buffer of `window` as it is hidden by the program (closed, or hidden for
// another window), at once: Qt would keep it, at the window's size, until the window is
// deleted. The buffer is made anew, at the window's size, before the window is painted
// again. A window that the user minimises (a spontaneous hide) keeps it.
void giveBackWindowBuffer(QWidget &window, const QHideEvent &event);

// While `cover` is shown, `window`, which it hides whole, gives back its buffer (true when it
// did); the window is painted anew as `cover` goes (call `uncovered`), before it is seen again.
bool giveBackCoveredWindowBuffer(QWidget &window, const QWidget &cover);
void uncovered(QWidget &window);

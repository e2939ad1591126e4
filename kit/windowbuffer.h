#pragma once
// The window buffer (the backing store that a top-level window is painted into, near a
// megabyte for a page) of a window that is hidden, or that another window of the program
// hides whole: Qt would keep it, at the window's size, until the window is deleted.

class QHideEvent;
class QWidget;

// As `window` is hidden by the program (closed, or hidden for another window), it gives back
// its buffer at once; the buffer is made anew, at the window's size, before the window is
// painted again. A window that the user minimises (a spontaneous hide) keeps it.
void giveBackBufferOnHide(QWidget &window, const QHideEvent &event);

// While `cover` is shown and hides `window` whole, `window` gives back its buffer: as
// `cover` is shown, and each time it is moved to hide `window` whole again. Qt would serve
// the next exposure of `window` from that buffer, so every exposure of it meanwhile (`cover`
// moved off it in part or whole, minimised, `window` raised or moved by the user), and
// `cover` going, has `window` painted anew whole into a buffer of its size; `cover` gives
// back its own as it goes, before that repaint. Only on X11,
// where the places of the windows are known; elsewhere nothing changes.
void giveBackBufferWhileCovered(QWidget &window, QWidget &cover);

#pragma once
// The window buffer (the backing store that a top-level window is painted into, near a
// megabyte for a page) of a window that another window of the program hides whole.

class QWidget;

// While `cover` is shown and hides `window` whole, `window` gives back its buffer: as
// `cover` is shown, and each time it is moved to hide `window` whole again. Qt would serve
// the next exposure of `window` from that buffer, so every exposure of it meanwhile (`cover`
// moved off it in part or whole, minimised, `window` raised or moved by the user), and
// `cover` going, has `window` painted anew whole into a buffer of its size. Only on X11,
// where the places of the windows are known; elsewhere nothing changes.
void giveBackBufferWhileCovered(QWidget &window, QWidget &cover);

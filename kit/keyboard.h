#pragma once

class QKeyEvent;
class QWidget;

// Enter presses the focused push button of `window`, as on the desktop these windows come
// from; Qt only does this in dialogs. Returns whether the key was used.
bool pressFocusedButtonOnEnter(QWidget &window, const QKeyEvent &event);

// Escape puts a window that was opened over a page away, as activating the page would; the
// page behind it (when still shown) becomes the active window again. Returns whether the key
// was used.
bool closeOnEscape(QWidget &window, QWidget *page, const QKeyEvent &event);

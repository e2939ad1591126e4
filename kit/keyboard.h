#pragma once

class QKeyEvent;
class QWidget;

// Enter presses the focused push button of `window`, as on the desktop these windows come
// from; Qt only does this in dialogs. Returns whether the key was used.
bool pressFocusedButtonOnEnter(QWidget &window, const QKeyEvent &event);

#pragma once
// How the program presents itself outside its windows: its name, version, desktop entry id
// and icon, which a task bar or a Wayland shell uses to tie its windows to the menu entry.

#include <QString>

// The desktop entry's id, which also names the icon and the metainfo.
QString desktopId();

// Names the program: its name (which X11 makes the windows' class), its version, and its
// desktop entry (which Wayland makes the windows' application id). Needs no application.
void nameApplication();
// Gives every window the program's icon, the picture that the desktop entry names.
void setApplicationIcon();

#pragma once
// Which Qt platform plugin the program runs on. On a Wayland desktop Qt takes its Wayland
// plugin whenever WAYLAND_DISPLAY is set, and there a program can neither place its windows
// (no centring, a moved page does not keep its place) nor raise them. Where an X display is
// there as well (XWayland), the program runs on X11, where placement and activation hold;
// where Qt cannot reach that display it falls back to Wayland. A choice the user made, by
// QT_QPA_PLATFORM or -platform, always stands.
//
// Plain C++: the environment in, the platform out, tested as a table.

#include <optional>
#include <string>
#include <string_view>

struct PlatformEnvironment {
    std::string_view qtQpaPlatform; // QT_QPA_PLATFORM; empty when unset, as Qt reads it
    std::string_view display;       // DISPLAY: the X display, empty when unset
    bool platformArgument = false;  // a -platform (or --platform) argument
};

// The value for QT_QPA_PLATFORM (plugins to try in order), or nothing to leave it to Qt.
std::optional<std::string> chosenPlatform(const PlatformEnvironment &environment);

// The value of the environment variable `name`; empty when it is unset.
std::string_view environmentValue(const char *name);

// Whether the command line names a platform, as Qt reads it: -platform or --platform.
bool hasPlatformArgument(int argc, const char *const *argv);

// On Linux, sets QT_QPA_PLATFORM from the process's environment and whether its command
// line names a platform; to be called before the application object is made. Elsewhere it
// does nothing.
void choosePlatform(bool platformArgument);

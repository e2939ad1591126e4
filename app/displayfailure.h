#pragma once
// Qt ends a program that cannot start its platform with an abort and a hint to reinstall it.
// While the application object is being made, this holds Qt's messages back. Should Qt give
// up, the messages held go out, then one line of the program's own: the display that could
// not be opened when the display is what failed, else what Qt said; and the program exits
// with status 1, with no abort and so no core. Once the application stands, the messages
// held go out as usual.

#include <QtGlobal>

#include <string>
#include <string_view>

// The line for standard error when no display could be opened, from DISPLAY and
// WAYLAND_DISPLAY as the environment has them (empty when unset).
std::string displayFailureLine(std::string_view display, std::string_view waylandDisplay);

// The lines for standard error when the platform failed otherwise: Qt's `message`, a line
// of the program's own for each of its lines of text.
std::string platformFailureLines(std::string_view message);

// Whether a failed start is the display's: no display of the environment answers, no
// -platform argument names a plugin (it outranks the environment, so its plugin is unknown
// here), and the platform asked for (QT_QPA_PLATFORM, empty when unset: Qt's own choice)
// holds only Qt's display plugins. A plugin of another kind that failed is that plugin's
// failure.
bool isDisplayFailure(std::string_view platform, bool platformArgument, bool displayAnswers);

// Whether the X display of DISPLAY or the Wayland display of WAYLAND_DISPLAY (wayland-0
// when unset) accepts a connection.
bool someDisplayAnswers();

class DisplayFailureReport final {
public:
    // `platformArgument`: the command line names a platform plugin.
    explicit DisplayFailureReport(bool platformArgument);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;

    // The application stands: the messages held back go out through Qt's handler.
    void applicationMade();
};

#pragma once
// Qt ends a program that cannot open its display with an abort and a hint to reinstall it.
// While the application object is being made, this holds Qt's messages back: should Qt give
// up, the user reads one line naming the display that could not be opened, and the program
// exits with status 1; once the application stands, the messages held go out as usual.

#include <QtGlobal>

#include <string>
#include <string_view>

// The line for standard error when no display could be opened, from DISPLAY and
// WAYLAND_DISPLAY as the environment has them (empty when unset).
std::string displayFailureLine(std::string_view display, std::string_view waylandDisplay);

class DisplayFailureReport final {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;

    // The application stands: the messages held back go out through Qt's handler.
    void applicationMade();

private:
    QtMessageHandler m_previous = nullptr;
};

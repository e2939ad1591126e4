/*
 * Picks the platform plugins before Qt starts. chosenPlatform decides from its argument alone,
 * while the other functions read the command line and the environment. choosePlatform joins them
 * and passes the result on through QT_QPA_PLATFORM, which Qt reads as the application object is
 * made.
 */
#include "app/platformchoice.h"

#include <cstdlib>
#include <cstring>

std::optional<std::string> chosenPlatform(const PlatformEnvironment &environment)
{
    if (!environment.qtQpaPlatform.empty() || environment.platformArgument)
        return std::nullopt;
    if (environment.display.empty())
        return std::nullopt;
    return std::string("xcb;wayland");
}

bool hasPlatformArgument(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (!argument || argument[0] != '-')
            continue;
        // Drops one dash, so that "--platform" compares equal to "-platform".
        if (argument[1] == '-')
            ++argument;
        if (std::strcmp(argument, "-platform") == 0)
            return true;
    }
    return false;
}

std::string_view environmentValue(const char *name)
{
    // The view points into the environment itself, so it holds only until that variable changes.
    const char *const value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

void choosePlatform(bool platformArgument)
{
#if defined(__linux__)
    const PlatformEnvironment environment{environmentValue("QT_QPA_PLATFORM"),
                                          environmentValue("DISPLAY"), platformArgument};
    if (const auto platform = chosenPlatform(environment))
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
#else
    (void)platformArgument;
#endif
}

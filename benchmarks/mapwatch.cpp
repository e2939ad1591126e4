// Starts a program on an X display and reports how long it took to map its first top-level
// window, and its peak memory:
//   mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
// prints "<milliseconds to first map> <peak resident KiB>" on standard output.
//
// The watch is on the root window's substructure, selected before the program starts, so
// the map is seen as the server does it and nothing polls. After the map the program gets
// `settle` milliseconds to paint its first frame, then is ended; its peak resident size is
// the kernel's count for the whole run (wait4, as /usr/bin/time reports it). The end is a
// SIGTERM to the program's process group. Meant for a
// display without a window manager (Xvfb), where top-level windows are the root's children.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 300;
    int timeoutMs = 20000;
    char **program = nullptr;
};

std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.program = argv + i + 1;
            return options;
        }
        if ((arg == "--settle" || arg == "--timeout") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (arg == "--settle" ? options.settleMs : options.timeoutMs) = value;
            continue;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

enum class Outcome { Mapped, TimedOut, Ended };

// Waits for the first MapNotify of a window that a window manager would manage, or the
// time-out, or the end of the program (which is then reaped).
Outcome waitForFirstMap(Display *display, pid_t child, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return Outcome::Mapped;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return Outcome::Ended;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - Clock::now());
        if (left.count() <= 0)
            return Outcome::TimedOut;
        pollfd watch{fd, POLLIN, 0};
        poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    Display *const display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // A process group of its own, so that the end reaches a wrapper's child too.
        setpgid(0, 0);
        close(ConnectionNumber(display));
        execvp(options->program[0], options->program);
        std::perror("mapwatch: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("mapwatch: fork");
        return 2;
    }
    setpgid(child, child); // either side may run first

    const Outcome outcome =
        waitForFirstMap(display, child, start + std::chrono::milliseconds(options->timeoutMs));
    const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start);
    if (outcome == Outcome::Mapped)
        usleep(static_cast<useconds_t>(options->settleMs) * 1000);

    rusage usage{};
    if (outcome != Outcome::Ended) {
        kill(-child, SIGTERM);
        int status = 0;
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);
    if (outcome != Outcome::Mapped) {
        std::fprintf(stderr, "mapwatch: %s mapped no window\n", options->program[0]);
        return 1;
    }
    std::printf("%.1f %ld\n", elapsed.count(), usage.ru_maxrss);
    return 0;
}

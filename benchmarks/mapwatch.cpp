// Starts a program on an X display and reports how long it took to map its first top-level
// window and to paint into it, and its peak memory:
//   mapwatch [--settle MS] [--timeout MS] -- PROGRAM [ARGS...]
// prints "<ms to first map> <ms to first painted content> <peak resident KiB>".
//
// The watch is on the root window's substructure, selected before the program starts, so
// the map is seen as the server does it and nothing polls. Each top-level window gets a
// DAMAGE watch as soon as it is created, before it can be mapped: the first damage to a
// mapped one is the first frame that the program put on the screen. The server paints no
// background of its own into a Qt window, so that damage is the program's drawing. After
// the first paint the program gets `settle` milliseconds more, then is ended; its peak
// resident size is the kernel's count for the whole run (wait4, as /usr/bin/time reports
// it). The end is a SIGTERM to the program's process group. Meant for a display without a
// window manager (Xvfb), where top-level windows are the root's children.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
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

// A window may be gone (or be input-only) by the time its watch is made; such errors are
// expected and harmless.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

enum class Outcome { Painted, TimedOut, Ended };

struct Times {
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;
};

class Watch {
public:
    Watch(Display *display, int damageEvent)
        : m_display(display)
        , m_damageNotify(damageEvent + XDamageNotify)
    {
    }

    // Waits for the first painted content of a mapped window that a window manager would
    // manage, or the time-out, or the end of the program (which is then reaped).
    Outcome waitForFirstPaint(pid_t child, Clock::time_point deadline)
    {
        const int fd = ConnectionNumber(m_display);
        for (;;) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
                if (times.painted)
                    return Outcome::Painted;
            }
            if (waitpid(child, nullptr, WNOHANG) == child)
                return Outcome::Ended;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return Outcome::TimedOut;
            pollfd watch{fd, POLLIN, 0};
            poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        }
    }

    Times times;

private:
    void handle(const XEvent &event)
    {
        const Clock::time_point now = Clock::now();
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && !event.xmap.override_redirect) {
            m_mapped.insert(event.xmap.window);
            if (!times.mapped)
                times.mapped = now;
        } else if (event.type == m_damageNotify) {
            const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
            if (m_mapped.count(damage.drawable) != 0 && !times.painted)
                times.painted = now;
            XDamageSubtract(m_display, damage.damage, None, None);
        }
    }

    Display *m_display;
    int m_damageNotify;
    std::set<Window> m_mapped;
};

double millisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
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
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "mapwatch: the display has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    Watch watch(display, damageEvent);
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
        watch.waitForFirstPaint(child, start + std::chrono::milliseconds(options->timeoutMs));
    if (outcome == Outcome::Painted)
        usleep(static_cast<useconds_t>(options->settleMs) * 1000);

    rusage usage{};
    if (outcome != Outcome::Ended) {
        kill(-child, SIGTERM);
        int status = 0;
        wait4(child, &status, 0, &usage);
    }
    XCloseDisplay(display);
    if (outcome != Outcome::Painted) {
        std::fprintf(stderr, "mapwatch: %s %s\n", options->program[0],
                     watch.times.mapped ? "mapped a window but painted nothing"
                                        : "mapped no window");
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", millisecondsBetween(start, *watch.times.mapped),
                millisecondsBetween(start, *watch.times.painted), usage.ru_maxrss);
    return 0;
}

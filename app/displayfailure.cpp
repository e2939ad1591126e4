/*
 * Turns a failed Qt start into a readable line on standard error. The constructor puts
 * holdOrReport in place of Qt's message handler, and from then on messages collect in one shared
 * state that is used under its mutex. The wait ends in one of two ways: applicationMade hands the
 * queue to the previous handler, or a fatal message does the same and then goes to reportFailure,
 * which leaves the process. To choose its wording, reportFailure probes the displays only at that
 * point, so a start that succeeds pays nothing for it.
 */
#include "app/displayfailure.h"

#include "app/platformchoice.h"

#include <QList>
#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace {
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// What the start-up holds, and the handler the messages go to in the end. Qt logs from
// more than one thread while the application object is made: every use takes the lock.
struct Held {
    QMutex mutex;
    QList<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    bool holding = false;
    bool platformArgument = false;
};

Held &held()
{
    // A message handler is a bare function pointer and carries no object, so the state has to be
    // reachable from here.
    static Held state;
    return state;
}

// Each message held goes to the handler it would have gone to, in order; once.
void releaseHeld(Held &state)
{
    if (!state.holding)
        return;
    state.holding = false;
    for (const HeldMessage &message : std::as_const(state.messages)) {
        // The context keeps only a pointer to the category, so these bytes must outlive the call
        // below. File, line and function were not kept, hence the nulls and the zero.
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        state.previous(message.type, context, message.text);
    }
    state.messages.clear();
    // Only now, so that a message of another thread waits for the lock and comes after these.
    qInstallMessageHandler(state.previous);
}

[[noreturn]] void reportFailure(bool platformArgument, const QString &text)
{
    const std::string lines = isDisplayFailure(environmentValue("QT_QPA_PLATFORM"),
                                               platformArgument, someDisplayAnswers())
        ? displayFailureLine(environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"))
        : platformFailureLines(text.toStdString());
    std::fputs(lines.c_str(), stderr);
    // _Exit need not flush the streams, so this comes first.
    std::fflush(stderr);
    std::_Exit(1); // no abort, no core: nothing of the program ran yet
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Held &state = held();
    QMutexLocker lock(&state.mutex);
    if (!state.holding) { // released while this message was on its way here
        lock.unlock();
        state.previous(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        // Text and category are copied because the context's pointer is only sure to hold during
        // this call.
        state.messages.append({type, QString::fromUtf8(context.category), text});
        return;
    }
    releaseHeld(state);
    reportFailure(state.platformArgument, text);
}

constexpr std::string_view programPrefix = "examens-preoperatifs: ";

#if defined(__linux__)
bool xDisplayAnswers(std::string_view display)
{
    if (display.empty())
        return false;
    xcb_connection_t *const connection = xcb_connect(std::string(display).c_str(), nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked for here and the
    // disconnect is due either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// As libwayland-client finds the compositor's socket.
bool waylandDisplayAnswers(std::string_view name, std::string_view runtimeDir)
{
    const std::string socketName = name.empty() ? std::string("wayland-0") : std::string(name);
    std::string path = socketName;
    // A name starting with a slash is already a path; otherwise "wayland-1" in "/run/user/1000"
    // gives "/run/user/1000/wayland-1".
    if (socketName.front() != '/') {
        if (runtimeDir.empty())
            return false;
        path = std::string(runtimeDir) + '/' + socketName;
    }
    sockaddr_un address{};
    // The terminating zero needs room too: a path exactly as long as sun_path is refused, which
    // keeps the copy below within bounds.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}
#endif
} // namespace

std::string displayFailureLine(std::string_view display, std::string_view waylandDisplay)
{
    std::string line(programPrefix);
    if (!display.empty())
        line += "impossible d'ouvrir l'affichage « " + std::string(display) + " »";
    else if (!waylandDisplay.empty())
        line += "impossible d'ouvrir l'affichage Wayland « " + std::string(waylandDisplay) + " »";
    else
        line += "aucun affichage : ni DISPLAY ni WAYLAND_DISPLAY n'est défini";
    return line + '\n';
}

std::string platformFailureLines(std::string_view message)
{
    // Blank lines are dropped: "a\n\nb" gives two prefixed lines, and a message with no text at
    // all gets the general line at the end.
    std::string lines;
    while (!message.empty()) {
        const std::size_t end = message.find('\n');
        const std::string_view line = message.substr(0, end);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos)
            lines += std::string(programPrefix) + std::string(line) + '\n';
        message = end == std::string_view::npos ? std::string_view() : message.substr(end + 1);
    }
    return lines.empty() ? std::string(programPrefix) + "échec du démarrage\n" : lines;
}

bool isDisplayFailure(std::string_view platform, bool platformArgument, bool displayAnswers)
{
    if (displayAnswers || platformArgument)
        return false;
    // Qt reads a list of plugins, each with its options after a colon.
    while (!platform.empty()) {
        const std::size_t end = platform.find(';');
        const std::string_view entry = platform.substr(0, end);
        const std::string_view plugin = entry.substr(0, entry.find(':'));
        // Empty entries are passed over, and the prefix test also takes in names such as
        // "wayland-egl". So "xcb;wayland" reaches the end and returns true, while "xcb;offscreen"
        // returns false at its second entry.
        if (!plugin.empty() && plugin != "xcb" && plugin.substr(0, 7) != "wayland")
            return false;
        platform = end == std::string_view::npos ? std::string_view() : platform.substr(end + 1);
    }
    return true;
}

bool someDisplayAnswers()
{
#if defined(__linux__)
    return xDisplayAnswers(environmentValue("DISPLAY"))
        || waylandDisplayAnswers(environmentValue("WAYLAND_DISPLAY"),
                                 environmentValue("XDG_RUNTIME_DIR"));
#else
    return true; // the desktop is there: a failure is the platform's
#endif
}

DisplayFailureReport::DisplayFailureReport(bool platformArgument)
{
    Held &state = held();
    const QMutexLocker lock(&state.mutex);
    state.platformArgument = platformArgument;
    state.holding = true;
    // Installed with the lock held: a message arriving from another thread at once waits in
    // holdOrReport until the previous handler is stored.
    state.previous = qInstallMessageHandler(holdOrReport);
}

DisplayFailureReport::~DisplayFailureReport()
{
    // Does nothing after an earlier applicationMade, since holding is then false; otherwise the
    // queue still goes out.
    applicationMade();
}

void DisplayFailureReport::applicationMade()
{
    Held &state = held();
    const QMutexLocker lock(&state.mutex);
    releaseHeld(state);
}

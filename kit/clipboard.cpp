#include "kit/platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#if defined(EXAMENS_X11)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

// On X11 the program that copied serves its copy, so the copy ends with it unless a
// clipboard manager takes it over. The desktop's hand-over is a conversion of the
// CLIPBOARD_MANAGER selection to SAVE_TARGETS, which Qt makes as the application ends and
// then waits up to five seconds for its answer. Some managers never answer (xfce4-clipman's
// daemon owns the selection but lets the request go unanswered); they keep a copy of their
// own at every change and put it back once its owner is gone. So the program asks when it
// copies, which a manager that saves the copy answers by taking the clipboard over at once,
// and at the end gives up what it still holds, which the other managers then put back.
// Under XWayland the selection is the compositor's bridge to the Wayland clipboard, which
// may answer the hand-over and keep nothing (sway's): what lasts is the compositor's to say,
// and the program promises nothing and leaves the end to Qt.

namespace {
#if defined(EXAMENS_X11)
xcb_connection_t *x11Connection()
{
    const auto *const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internedAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *const reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t selectionOwner(xcb_connection_t *connection, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t *const reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(reply);
    return owner;
}

// X11 in a Wayland session, whose compositor gives its clients WAYLAND_DISPLAY, is XWayland.
bool isXWayland()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
#endif

// Where the system itself keeps a copy once its program has ended.
bool systemKeepsCopies()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("windows") || platform == QLatin1String("cocoa");
}
} // namespace

bool clipboardManagerRuns()
{
#if defined(EXAMENS_X11)
    if (xcb_connection_t *const connection = x11Connection())
        return !isXWayland()
            && selectionOwner(connection, internedAtom(connection, "CLIPBOARD_MANAGER"))
            != XCB_WINDOW_NONE;
#endif
    return false;
}

CopyLasts copyToClipboard(const QString &text, const QWidget &window)
{
    QGuiApplication::clipboard()->setText(text);
    if (systemKeepsCopies())
        return CopyLasts::BeyondTheProgram;
    if (!clipboardManagerRuns())
        return CopyLasts::WhileTheProgramRuns;
#if defined(EXAMENS_X11)
    if (xcb_connection_t *const connection = x11Connection()) {
        // Every target the clipboard offers: the property named holds no list of them.
        const xcb_atom_t saveTargets = internedAtom(connection, "SAVE_TARGETS");
        xcb_convert_selection(connection, xcb_window_t(window.window()->winId()),
                              internedAtom(connection, "CLIPBOARD_MANAGER"), saveTargets,
                              saveTargets, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
#else
    (void)window;
#endif
    return CopyLasts::BeyondTheProgram;
}

void leaveClipboardToManager()
{
    if (!clipboardManagerRuns())
        return;
    QClipboard *const clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

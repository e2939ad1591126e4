#include "kit/clipboard.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <chrono>

#if defined(EXAMENS_X11)
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

// A manager that never answers the hand-over puts its own copy back once the clipboard is left.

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

// The atoms held in `property` of `window`, deleted once read.
QList<std::uint32_t> takenAtoms(xcb_connection_t *connection, xcb_window_t window,
                                xcb_atom_t property)
{
    xcb_get_property_reply_t *const reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ATOM, 0, 1024),
        nullptr);
    QList<std::uint32_t> atoms;
    if (reply && reply->format == 32) {
        const auto *const values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        atoms = QList<std::uint32_t>(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

// The X server says nothing of the session it serves; a Wayland compositor gives its
// clients WAYLAND_DISPLAY, so X11 with it set is XWayland.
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

DesktopClipboard::DesktopClipboard()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

DesktopClipboard::~DesktopClipboard()
{
    if (QCoreApplication *const application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

CopyLasts DesktopClipboard::copy(const QString &text, const QWidget &window)
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // A refused copy is only a warning of Qt's: what the clipboard serves now tells.
    if (clipboard->text() != text)
        return CopyLasts::NotAtAll;
    if (systemKeepsCopies())
        return CopyLasts::BeyondTheProgram;
    if (!clipboardManagerRuns())
        return CopyLasts::WhileTheProgramRuns;
#if defined(EXAMENS_X11)
    if (xcb_connection_t *const connection = x11Connection()) {
        m_atoms = {internedAtom(connection, "CLIPBOARD"),
                   internedAtom(connection, "CLIPBOARD_MANAGER"),
                   internedAtom(connection, "SAVE_TARGETS"),
                   internedAtom(connection, "TARGETS"),
                   internedAtom(connection, "_EXAMENS_TIME"),
                   internedAtom(connection, "_EXAMENS_TARGETS")};
        m_window = xcb_window_t(window.window()->winId());
        m_manager = selectionOwner(connection, m_atoms.manager);
        m_answered = m_takingOver = m_managerGone = false;
        // A manager that goes while taking the copy over answers nothing more.
        const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        if (m_manager != XCB_WINDOW_NONE)
            xcb_change_window_attributes(connection, m_manager, XCB_CW_EVENT_MASK, &structure);
        m_offered.clear();
        m_read.clear();
        // The request needs the server's time: that of the change of a property of ours.
        m_awaitingTime = true;
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, m_window, m_atoms.timeProperty,
                            XCB_ATOM_ATOM, 32, 0, nullptr);
        xcb_flush(connection);
    }
#else
    (void)window;
#endif
    return CopyLasts::BeyondTheProgram;
}

void DesktopClipboard::ask(std::uint32_t time)
{
#if defined(EXAMENS_X11)
    xcb_connection_t *const connection = x11Connection();
    m_time = time;
    // The copy's own targets, to know when another client has read them all.
    xcb_convert_selection(connection, m_window, m_atoms.clipboard, m_atoms.targets,
                          m_atoms.targetsProperty, time);
    // No property of targets, so the manager saves every target the clipboard offers.
    xcb_delete_property(connection, m_window, m_atoms.saveTargets);
    xcb_convert_selection(connection, m_window, m_atoms.manager, m_atoms.saveTargets,
                          m_atoms.saveTargets, time);
    xcb_flush(connection);
#else
    (void)time;
#endif
}

void DesktopClipboard::noteOffered()
{
#if defined(EXAMENS_X11)
    xcb_connection_t *const connection = x11Connection();
    const QList<std::uint32_t> noData = {
        m_atoms.targets, m_atoms.saveTargets, internedAtom(connection, "MULTIPLE"),
        internedAtom(connection, "TIMESTAMP"), internedAtom(connection, "DELETE")};
    m_offered.clear();
    for (const std::uint32_t target : takenAtoms(connection, m_window, m_atoms.targetsProperty))
        if (!noData.contains(target))
            m_offered.append(target);
#endif
}

bool DesktopClipboard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#if defined(EXAMENS_X11)
    if (eventType != "xcb_generic_event_t" || m_window == 0)
        return false;
    const auto *const event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *const change = static_cast<const xcb_property_notify_event_t *>(message);
        if (m_awaitingTime && change->window == m_window && change->atom == m_atoms.timeProperty) {
            m_awaitingTime = false;
            ask(change->time);
        }
        break;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto *const answer = static_cast<const xcb_selection_notify_event_t *>(message);
        if (answer->requestor != m_window || answer->time != m_time)
            break;
        if (answer->selection == m_atoms.manager && answer->target == m_atoms.saveTargets)
            m_answered = true;
        else if (answer->selection == m_atoms.clipboard && answer->target == m_atoms.targets
                 && answer->property != XCB_ATOM_NONE)
            noteOffered();
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (static_cast<const xcb_destroy_notify_event_t *>(message)->window == m_manager)
            m_managerGone = true;
        break;
    case XCB_SELECTION_REQUEST: {
        const auto *const request = static_cast<const xcb_selection_request_event_t *>(message);
        if (request->selection != m_atoms.clipboard || request->requestor == m_window)
            break;
        if (request->requestor == m_manager)
            m_takingOver = true;
        else if (!m_read.contains(request->target))
            m_read.append(request->target);
        break;
    }
    default:
        break;
    }
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}

bool DesktopClipboard::managerHasTheCopy() const
{
    const auto readByOthers = [this] {
        return !m_offered.isEmpty()
            && std::all_of(m_offered.cbegin(), m_offered.cend(),
                           [this](std::uint32_t target) { return m_read.contains(target); });
    };
    return m_answered || (!m_takingOver && readByOthers());
}

void DesktopClipboard::leaveToManager()
{
    QClipboard *const clipboard = QGuiApplication::clipboard();
    if (m_window == 0 || !clipboardManagerRuns())
        return;
    // Serves the manager's requests meanwhile; one that takes the copy over ends ownership.
    // A manager that hangs must not keep the program alive: the wait has the bound that Qt's
    // own hand-over has, and polls as it does, since nothing else wakes it.
    const QDeadlineTimer deadline(std::chrono::seconds(5));
    const auto settled = [&] {
        return !clipboard->ownsClipboard() || managerHasTheCopy() || m_managerGone;
    };
    while (!settled() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!settled())
            QThread::msleep(10);
    }
    // One that answered keeps what Qt's own hand-over at exit gives it.
    if (m_answered || m_managerGone || !clipboard->ownsClipboard())
        return;
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

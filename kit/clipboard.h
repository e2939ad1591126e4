#pragma once
// The desktop's clipboard: the copy, and at the program's end the hand-over of what it still
// holds to a clipboard manager that keeps copies once their program has ended.

#include "kit/platform.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <cstdint>

class QWidget;

// Whether a clipboard manager runs, one that keeps a copy once its program has ended: on X11
// other than XWayland, the owner of the CLIPBOARD_MANAGER selection.
bool clipboardManagerRuns();

// Lives as long as the application; watches the manager's answers on the display's events.
class DesktopClipboard final : public QAbstractNativeEventFilter {
public:
    DesktopClipboard();
    ~DesktopClipboard() override;
    DesktopClipboard(const DesktopClipboard &) = delete;
    DesktopClipboard &operator=(const DesktopClipboard &) = delete;

    // Puts `text` on the clipboard, copied from `window`, and asks a manager to take it
    // over; says how long it lasts, as `Platform::copy`.
    CopyLasts copy(const QString &text, const QWidget &window);
    // At the end: serves the clipboard until a manager has the copy (it answered the
    // request, or read every target of it), five seconds at the most, then gives up the
    // clipboard and the selection where the manager keeps a copy of its own and never
    // answers.
    void leaveToManager();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    bool managerHasTheCopy() const;
    void ask(std::uint32_t time);
    void noteOffered();

    struct Atoms {
        std::uint32_t clipboard = 0, manager = 0, saveTargets = 0, targets = 0, timeProperty = 0,
                      targetsProperty = 0;
    };
    Atoms m_atoms;
    // The copy's request to the manager, on the copying window, made at `time`.
    std::uint32_t m_window = 0;
    std::uint32_t m_manager = 0;
    std::uint32_t m_time = 0;
    bool m_awaitingTime = false;
    bool m_answered = false;
    // The manager asked for the clipboard itself: it is taking the copy over.
    bool m_takingOver = false;
    bool m_managerGone = false;
    // The copy's targets that carry data, and those that other clients have read.
    QList<std::uint32_t> m_offered;
    QList<std::uint32_t> m_read;
};

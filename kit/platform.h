#pragma once
// The program's seam to the platform: the modal message boxes, printing, the clipboard and
// the end of the program. Tests put a recording platform in its place, so nothing blocks a
// headless run.

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

enum class MessageButtons { Ok, YesNo };

// The button that closed the message box, with the toolkit's classic values.
enum class MessageResult { Ok = 1, Yes = 6, No = 7 };

// How long a copy stays on the system clipboard: also once the program has ended (the system
// or a clipboard manager keeps it), only while the program runs, which serves it, or not at
// all: the clipboard refused it (another program held it open).
enum class CopyLasts { BeyondTheProgram, WhileTheProgramRuns, NotAtAll };

struct MessageRequest {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
};

class Platform {
public:
    virtual ~Platform() = default;
    // Modal, no icon, first button default; returns the button pressed.
    virtual MessageResult showMessage(const MessageRequest &request) = 0;
    // Prints `text` on the system's default printer, with no dialog and no message; returns
    // at once. A print that fails ends silently.
    virtual void print(const QString &text) = 0;
    // Puts `text` on the system clipboard, copied from `window`; says how long it lasts.
    virtual CopyLasts copy(const QString &text, const QWidget &window) = 0;
    // Ends the program at once: every window goes, no further handling runs.
    virtual void endProgram() = 0;
};

// The desktop's own message boxes and end of the program, which the desktop platform
// (print/desktopplatform.h, beside its print queue) carries out.

// The box shown for `request`, built but not shown.
std::unique_ptr<QMessageBox> messageBox(const MessageRequest &request);
// That box, shown modal; returns the button pressed.
MessageResult showMessageBox(const MessageRequest &request);
// Hides every window, so that no window's closing handling runs, and leaves the event loop.
void endApplication();

// The prompt to answer: caption " " (one space), OK only.
void showPrompt(Platform &platform, const QString &text);

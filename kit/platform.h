#pragma once
// The program's seam to the platform: the modal message boxes and the end of the program.
// Tests put a recording platform in its place, so nothing blocks a headless run.

#include <QString>

#include <memory>

class QMessageBox;

enum class MessageButtons { Ok, YesNo };

// The button that closed the message box, with the toolkit's classic values.
enum class MessageResult { Ok = 1, Yes = 6, No = 7 };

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
    // Ends the program at once: every window goes, no further handling runs.
    virtual void endProgram() = 0;
};

// The real thing: QMessageBox and the end of the event loop.
class DesktopPlatform final : public Platform {
public:
    MessageResult showMessage(const MessageRequest &request) override;
    void endProgram() override;
};

// The box that DesktopPlatform shows for `request`, built but not shown.
std::unique_ptr<QMessageBox> messageBox(const MessageRequest &request);

// The prompt to answer: caption " " (one space), OK only.
void showPrompt(Platform &platform, const QString &text);

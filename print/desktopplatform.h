#pragma once
// The platform of the program on the desktop: the toolkit's message boxes and end of the
// event loop, and the print queue, which it owns so that the queue lives as long as the
// program and its jobs end with it.

#include "kit/clipboard.h"
#include "kit/platform.h"
#include "print/printing.h"

class DesktopPlatform final : public Platform {
public:
    MessageResult showMessage(const MessageRequest &request) override;
    void print(const QString &text) override; // queued: the job runs on the queue's thread
    CopyLasts copy(const QString &text, const QWidget &window) override;
    void endProgram() override;

private:
    PrintQueue m_printQueue;
    DesktopClipboard m_clipboard;
};

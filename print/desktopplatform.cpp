/*
 * Passes each request on to a free function or to the queue or clipboard member that carries it
 * out.
 */
#include "print/desktopplatform.h"

MessageResult DesktopPlatform::showMessage(const MessageRequest &request)
{
    return showMessageBox(request);
}

void DesktopPlatform::print(const QString &text)
{
    m_printQueue.print(text);
}

CopyLasts DesktopPlatform::copy(const QString &text, const QWidget &window)
{
    return m_clipboard.copy(text, window);
}

void DesktopPlatform::endProgram()
{
    endApplication();
    m_clipboard.leaveToManager();
}

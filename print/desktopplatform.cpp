#include "print/desktopplatform.h"

MessageResult DesktopPlatform::showMessage(const MessageRequest &request)
{
    return showMessageBox(request);
}

void DesktopPlatform::print(const QString &text)
{
    m_printQueue.print(text);
}

void DesktopPlatform::endProgram()
{
    endApplication();
}

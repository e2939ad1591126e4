#include "app/displayfailure.h"

#include "app/platformchoice.h"

#include <QList>
#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {
struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QList<HeldMessage> &heldMessages()
{
    static QList<HeldMessage> messages;
    return messages;
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages().append({type, QString::fromUtf8(context.category), text});
        return;
    }
    const std::string line =
        displayFailureLine(environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"));
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1); // no abort, no core: nothing of the program ran yet
}
} // namespace

std::string displayFailureLine(std::string_view display, std::string_view waylandDisplay)
{
    std::string line = "examens-preoperatifs: ";
    if (!display.empty())
        line += "impossible d'ouvrir l'affichage « " + std::string(display) + " »";
    else if (!waylandDisplay.empty())
        line += "impossible d'ouvrir l'affichage Wayland « " + std::string(waylandDisplay) + " »";
    else
        line += "aucun affichage : ni DISPLAY ni WAYLAND_DISPLAY n'est défini";
    return line + '\n';
}

DisplayFailureReport::DisplayFailureReport()
    : m_previous(qInstallMessageHandler(holdOrReport))
{
}

DisplayFailureReport::~DisplayFailureReport()
{
    applicationMade();
}

void DisplayFailureReport::applicationMade()
{
    if (!m_previous)
        return;
    qInstallMessageHandler(m_previous);
    m_previous = nullptr;
    for (const HeldMessage &message : std::as_const(heldMessages())) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}

#pragma once
// A platform for tests: records every message box and answers it from a queue, records
// every text printed, puts every copy on the clipboard, saying that it lasts as the test
// says (a copy that lasts not at all leaves the clipboard as it was), and records the end
// of the program instead of ending the test run.

#include "kit/platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QStringList>

#include <functional>

class RecordingPlatform final : public Platform {
public:
    MessageResult showMessage(const MessageRequest &request) override
    {
        messages.append(request);
        if (onMessage)
            onMessage(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.buttons == MessageButtons::Ok ? MessageResult::Ok : MessageResult::No;
    }

    void print(const QString &text) override
    {
        printed.append(text);
        if (onPrint)
            onPrint(text);
    }

    CopyLasts copy(const QString &text, const QWidget &) override
    {
        if (copyLasts != CopyLasts::NotAtAll)
            QGuiApplication::clipboard()->setText(text);
        return copyLasts;
    }

    void endProgram() override { ++endCount; }

    QList<MessageRequest> messages;
    QList<MessageResult> answers;                          // returned in order; then OK / No
    std::function<void(const MessageRequest &)> onMessage; // runs while the box would be open
    QStringList printed;                                   // one text per print
    std::function<void(const QString &)> onPrint;          // a real print queue, where wanted
    CopyLasts copyLasts = CopyLasts::BeyondTheProgram;     // what every copy is said to last
    int endCount = 0;
};

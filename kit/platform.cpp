#include "kit/platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

std::unique_ptr<QMessageBox> messageBox(const MessageRequest &request)
{
    auto box = std::make_unique<QMessageBox>();
    box->setIcon(QMessageBox::NoIcon);
    box->setWindowTitle(request.caption);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    // The buttons carry French texts whatever translation is installed.
    if (request.buttons == MessageButtons::YesNo) {
        QPushButton *const oui = box->addButton(QMessageBox::Yes);
        QPushButton *const non = box->addButton(QMessageBox::No);
        oui->setText(QStringLiteral("Oui"));
        non->setText(QStringLiteral("Non"));
        box->setDefaultButton(oui);
        box->setEscapeButton(non);
    } else {
        QPushButton *const ok = box->addButton(QMessageBox::Ok);
        ok->setText(QStringLiteral("OK"));
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    // Some platform themes put pictures on standard buttons; these boxes show texts only.
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    return box;
}

MessageResult showMessageBox(const MessageRequest &request)
{
    const std::unique_ptr<QMessageBox> box = messageBox(request);
    box->exec();
    if (request.buttons == MessageButtons::Ok)
        return MessageResult::Ok;
    return box->clickedButton() == box->button(QMessageBox::Yes) ? MessageResult::Yes
                                                                 : MessageResult::No;
}

void endApplication()
{
    // Hide every window first, so that no window's own closing handling runs, then leave
    // the event loop; the registry then destroys the pages.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

void showPrompt(Platform &platform, const QString &text)
{
    platform.showMessage({QStringLiteral(" "), text, MessageButtons::Ok});
}

#include "windows/reasonswindow.h"

#include "kit/activation.h"
#include "kit/fonts.h"
#include "kit/keyboard.h"
#include "kit/screen.h"
#include "kit/twips.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

// The menu that opened the window may still be reported active after it, and a menu or a
// tooltip is no window the user went to.
static bool isMenuOrTip(const QWidget &window)
{
    return window.windowType() == Qt::Popup || window.windowType() == Qt::ToolTip;
}

ReasonsWindow::ReasonsWindow(ActivationTracker &activation, QWidget &page, const QString &reasons)
    : m_page(&page)
{
    setObjectName(QStringLiteral("ReasonsWindow"));
    setWindowTitle(QStringLiteral("Pourquoi ?"));
    // A tool window has no task-bar entry; it has no owner, as the popups have none.
    setWindowFlags(Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twipsSize(7200, 5400));

    m_text = new QPlainTextEdit(reasons, this);
    m_text->setObjectName(QStringLiteral("TxtReasons"));
    m_text->setReadOnly(true);
    // Read with the keys too, line by line; Tab leaves the text rather than typing in it.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setTabChangesFocus(true);
    m_text->setFont(msSansSerif(9.75));
    m_text->setAccessibleName(windowTitle());
    auto *const layout = new QVBoxLayout(this);
    layout->addWidget(m_text);

    // Another window becoming active puts it away, once it has been the active one itself:
    // an activation still on its way from before its opening is not the user's.
    connect(&activation, &ActivationTracker::activated, this, [this](QWidget *window) {
        if (window == this)
            m_beenActive = true;
        else if (m_beenActive && !isMenuOrTip(*window))
            close();
    });
    connect(&activation, &QObject::destroyed, this, &QWidget::close);
}

void ReasonsWindow::showForPage()
{
    if (m_page)
        placeOn(*this, *m_page->screen());
    showActive(*this);
    m_text->setFocus();
}

void ReasonsWindow::keyPressEvent(QKeyEvent *event)
{
    if (closeOnEscape(*this, m_page, *event))
        return;
    QWidget::keyPressEvent(event);
}

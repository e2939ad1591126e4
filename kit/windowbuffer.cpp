#include "kit/windowbuffer.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {
void giveBack(QWidget &window)
{
    if (QBackingStore *const store = window.backingStore())
        store->resize(QSize(0, 0)); // empty, not invalid: X11 reads QSize() as 65535 x 65535
}

// A child of the cover, so that it lives as long as the cover: it watches the cover's showing,
// moves and hiding, the covered window's moves and the exposures of the covered window's
// platform window.
class CoveredBuffer final : public QObject {
public:
    CoveredBuffer(QWidget &window, QWidget &cover)
        : QObject(&cover)
        , m_window(&window)
        , m_cover(&cover)
        , m_handle(window.windowHandle())
    {
        cover.installEventFilter(this);
        window.installEventFilter(this);
        // Qt hands the display's exposures to the platform window, not to the widget.
        if (m_handle)
            m_handle->installEventFilter(this);
        giveBackIfCovered();
    }
    // A cover deleted while shown leaves the window as it found it.
    ~CoveredBuffer() override { paintAnewIfGivenBack(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_handle) {
            // An exposure (a paint event first, which the platform window ignores, then the
            // expose event) is served by flushing the buffer as it is when nothing of the
            // window is dirty, an empty buffer too, which leaves the cover's old pixels on the
            // screen, and not at all while the window's updates are held. Let go and marked
            // dirty whole first, the window is painted anew, into a buffer of its size, before
            // the exposure is served.
            if (type == QEvent::Expose || type == QEvent::Paint)
                paintAnewIfGivenBack();
        } else if (watched == m_window) {
            if (type == QEvent::Move)
                giveBackIfCovered();
            else if (type == QEvent::Hide)
                paintAnewIfGivenBack(); // shown again later, it is painted
        } else if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
            giveBackIfCovered();
        } else if (type == QEvent::Hide) {
            // The cover's buffer first: a cover that closes is deleted only later, and the
            // window's buffer, made anew meanwhile, would stand beside it.
            giveBackBufferOnHide(*m_cover, static_cast<const QHideEvent &>(*event));
            // Now, not at the exposure that follows: that may come after the cover, and this
            // watch with it, is deleted.
            paintAnewIfGivenBack();
        }
        return false;
    }

private:
    // A window whose buffer this watch gave back has its updates held (see below); let go, it
    // is marked dirty whole. Only this watch's hold: the popup that opened the cover watches
    // the same window, and its going must not paint it under the cover.
    void paintAnewIfGivenBack()
    {
        if (!std::exchange(m_holding, false) || !m_window)
            return;
        m_window->setUpdatesEnabled(true);
    }

    void giveBackIfCovered()
    {
        // Elsewhere (on Wayland, say) a program does not know where its windows are.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        if (!m_window || !m_window->isVisible() || m_window->isMinimized() || !m_cover->isVisible())
            return;
        if (!m_cover->frameGeometry().contains(m_window->frameGeometry()))
            return;
        // A repaint already asked for (a button's, just clicked) is done first: done later,
        // it would make the buffer anew at its whole size.
        QCoreApplication::sendPostedEvents(m_window, QEvent::UpdateRequest);
        // Nothing of the window is seen meanwhile, yet a repaint (its focus coming back as
        // another popup closes, say) would make its buffer anew at its whole size: its updates
        // are held until it is seen again.
        m_window->setUpdatesEnabled(false);
        m_holding = true;
        giveBack(*m_window);
    }

    const QPointer<QWidget> m_window;
    QWidget *const m_cover; // the parent
    const QPointer<QWindow> m_handle;
    bool m_holding = false; // the window's buffer given back and its updates held, by this watch
};
} // namespace

void giveBackBufferOnHide(QWidget &window, const QHideEvent &event)
{
    if (!event.spontaneous())
        giveBack(window);
}

void giveBackBufferWhileCovered(QWidget &window, QWidget &cover)
{
    new CoveredBuffer(window, cover);
}

#include "kit/coveredbuffer.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_handle) {
            // An exposure (a paint event first, which the platform window ignores, then the
            // expose event) is served by flushing the buffer as it is when nothing of the
            // window is dirty, an empty buffer too, which leaves the cover's old pixels on the
            // screen. Marked dirty first, the window is painted anew whole, into a buffer of
            // its size, before the exposure is served.
            if (type == QEvent::Expose || type == QEvent::Paint)
                paintAnewIfGivenBack();
        } else if (watched == m_window) {
            if (type == QEvent::Move)
                giveBackIfCovered();
        } else if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) {
            giveBackIfCovered();
        } else if (type == QEvent::Hide) {
            // Now, not at the exposure that follows: that may come after the cover, and this
            // watch with it, is deleted.
            paintAnewIfGivenBack();
        }
        return false;
    }

private:
    // A buffer of another size than the window's is one given back.
    void paintAnewIfGivenBack()
    {
        const QBackingStore *const store = m_window ? m_window->backingStore() : nullptr;
        if (store && store->size() != m_window->size())
            m_window->update();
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
        if (QBackingStore *const store = m_window->backingStore()) {
            // A repaint already asked for (a button's, just clicked) is done first: done
            // later, it would make the buffer anew at its whole size.
            QCoreApplication::sendPostedEvents(m_window, QEvent::UpdateRequest);
            store->resize(QSize(0, 0)); // empty, not invalid: X11 reads QSize() as 65535 x 65535
        }
    }

    const QPointer<QWidget> m_window;
    QWidget *const m_cover; // the parent
    const QPointer<QWindow> m_handle;
};
} // namespace

void giveBackBufferWhileCovered(QWidget &window, QWidget &cover)
{
    new CoveredBuffer(window, cover);
}

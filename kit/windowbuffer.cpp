#include "kit/windowbuffer.h"

#include <QBackingStore>
#include <QHideEvent>
#include <QSize>
#include <QWidget>

static void giveBack(QWidget &window)
{
    if (QBackingStore *const store = window.backingStore())
        store->resize(QSize(0, 0)); // empty, not invalid: X11 reads QSize() as 65535 x 65535
}

void giveBackWindowBuffer(QWidget &window, const QHideEvent &event)
{
    if (!event.spontaneous())
        giveBack(window);
}

bool giveBackCoveredWindowBuffer(QWidget &window, const QWidget &cover)
{
    if (!window.isVisible() || !cover.frameGeometry().contains(window.frameGeometry()))
        return false;
    giveBack(window);
    return true;
}

// Marked dirty whole, the window's buffer is made anew at its size at the next paint, which
// comes before the display's exposure of it is served from the buffer.
void uncovered(QWidget &window)
{
    window.update();
}

#include "app/accessibility.h"

#include "kit/pageframe.h"
#include "windows/frmcalc.h"
#include "windows/reasonswindow.h"
#include "windows/referencepopup.h"

#include <QAccessibleWidget>

static QAccessibleInterface *windowInterface(const QString &, QObject *object)
{
    auto *const widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isWindow())
        return nullptr;
    if (qobject_cast<PageFrame *>(widget) || qobject_cast<FrmCalc *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<ReferencePopup *>(widget) || qobject_cast<ReasonsWindow *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

void installAccessibility()
{
    QAccessible::installFactory(windowInterface);
}

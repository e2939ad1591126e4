#include "app/accessibility.h"

#include "kit/optiongroup.h"
#include "kit/pageframe.h"
#include "windows/frmcalc.h"
#include "windows/reasonswindow.h"
#include "windows/referencepopup.h"

#include <QAccessibleWidget>

static QAccessibleInterface *programInterface(const QString &, QObject *object)
{
    auto *const widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A plain widget would be a filler, which a screen reader passes over without its name.
    if (qobject_cast<ControlGroup *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (!widget->isWindow())
        return nullptr;
    if (qobject_cast<PageFrame *>(widget) || qobject_cast<FrmCalc *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<ReferencePopup *>(widget) || qobject_cast<ReasonsWindow *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    return nullptr;
}

void installAccessibility()
{
    QAccessible::installFactory(programInterface);
}

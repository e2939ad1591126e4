#include "app/accessibility.h"

#include "kit/optiongroup.h"
#include "kit/pageframe.h"
#include "windows/frmcalc.h"
#include "windows/reasonswindow.h"
#include "windows/referencepopup.h"
#include "windows/spokenlists.h"

#include <QAccessibleWidget>

static QAccessibleInterface *programInterface(const QString &, QObject *object)
{
    auto *const widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A plain widget would be a filler, which a screen reader passes over without its name.
    if (qobject_cast<ControlGroup *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // A page's frame shows the number that the page's window is named by, with the question:
    // a filler, passed over, so that the number is not said twice.
    if (qobject_cast<PageBox *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (QAccessibleInterface *const list = spokenListInterface(widget))
        return list;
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

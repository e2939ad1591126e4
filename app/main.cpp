#include "app/accessibility.h"
#include "app/displayfailure.h"
#include "app/identity.h"
#include "app/look.h"
#include "app/platformchoice.h"
#include "app/translations.h"
#include "pages/frmleeftijd.h"
#include "pages/registry.h"
#include "print/desktopplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    nameApplication();
    const bool platformArgument = hasPlatformArgument(argc, argv);
    choosePlatform(platformArgument); // X11 where there is an X display, also on a Wayland desktop
    DisplayFailureReport displayFailure(platformArgument);
    QApplication app(argc, argv);
    displayFailure.applicationMade();
    setApplicationIcon();
    setUpLook();
    loadQtTranslations(app);
    installAccessibility();

    DesktopPlatform platform;
    Registry registry(platform);
    // Only the first page is built at start; every other page on first use.
    registry.leeftijd().showPage();
    return QApplication::exec();
}

#include "app/vertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool loadQtTranslations(QCoreApplication &app)
{
    // French whatever the user's locale: the whole program speaks French. The locale of
    // numbers is not touched.
    auto *const vertaler = new QTranslator(&app);
    if (!vertaler->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete vertaler;
        return false;
    }
    return QCoreApplication::installTranslator(vertaler);
}

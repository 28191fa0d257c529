#include "look/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gibomer {

bool LoadToolkitTranslations()
{
    // Kept until the end: an installed translator must outlive every text it gives.
    static QTranslator toolkit;
    if (!toolkit.isEmpty())
        return true;
    if (!toolkit.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&toolkit);
}

} // namespace gibomer

#include "usersettings.h"

#include <QSettings>

QString readLokalizacja()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("VB and VBA Program Settings"), QStringLiteral("Tolm11"));
    const QVariant value = settings.value(QStringLiteral("Options/Lokalizacja"), LokalizacjaDefault);
    // An ini file reads an unquoted "a, b" as a list; a path may hold commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

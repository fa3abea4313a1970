#include "usersettings.h"

#include <QSettings>

QString readLokalizacja()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope,
                             QStringLiteral("VB and VBA Program Settings"), QStringLiteral("Tolm11"));
    return settings.value(QStringLiteral("Options/Lokalizacja"), LokalizacjaDefault).toString();
}

/*
 * Opens per-user settings from the native store, or from an ini file under a folder while a
 * ScopedIniSettings is alive, and reads the Lokalizacja path through them.
 */
#include "usersettings.h"

#include <QDir>
#include <QSettings>

#include <utility>

namespace {

// Set while a ScopedIniSettings lives.
QString iniFolder;

QString iniFilePath(const QString& folder, const QString& organization, const QString& application)
{
    // Folder "/tmp/t", organization "Org" and application "App" give "/tmp/t/Org/App.ini".
    return QDir(folder).filePath(organization + u'/' + application + QStringLiteral(".ini"));
}

} // namespace

std::unique_ptr<QSettings> openUserSettings(const QString& organization, const QString& application)
{
    // An empty folder means no scope is active.
    if (!iniFolder.isEmpty())
        return std::make_unique<QSettings>(iniFilePath(iniFolder, organization, application), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

// The folder it replaces is kept and put back on destruction, so nested scopes must end in reverse
// order.
ScopedIniSettings::ScopedIniSettings(const QString& folder)
    : folder_(folder), previous_(std::exchange(iniFolder, folder))
{
}

ScopedIniSettings::~ScopedIniSettings() { iniFolder = previous_; }

QString ScopedIniSettings::filePath(const QString& organization, const QString& application) const
{
    return iniFilePath(folder_, organization, application);
}

QString readLokalizacja()
{
    const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
    // LokalizacjaDefault is returned when the key is absent.
    const QVariant value = settings->value(QStringLiteral("Options/Lokalizacja"), LokalizacjaDefault);
    // An ini file reads an unquoted "a, b" as a list; a path may hold commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

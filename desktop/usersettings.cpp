/*
 * Chooses where per-user settings live: in the folder that the newest live ScopedIniSettings put
 * into iniFolder, or in the platform's native store when none did. readUserSetting checks on
 * Windows that the registry key exists before QSettings opens it. The two read functions at the
 * end turn raw values into the strings the windows show.
 */
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include <utility>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {

// Set while a ScopedIniSettings lives.
QString iniFolder;

QString iniFilePath(const QString& folder, const QString& organization, const QString& application)
{
    // For folder "t", organization "Org" and application "App", this gives "t/Org/App.ini".
    return QDir(folder).filePath(organization + u'/' + application + QStringLiteral(".ini"));
}

} // namespace

std::unique_ptr<QSettings> openUserSettings(const QString& organization, const QString& application)
{
    // A ScopedIniSettings made with an empty folder leaves the native store in use.
    if (!iniFolder.isEmpty())
        return std::make_unique<QSettings>(iniFilePath(iniFolder, organization, application), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organization, application);
}

QVariant readUserSetting(const QString& organization, const QString& application, const QString& key,
                         const QVariant& fallback)
{
#ifdef Q_OS_WIN
    if (iniFolder.isEmpty()) {
        const QString path = QStringLiteral("Software\\") + organization + u'\\' + application;
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t*>(path.utf16()), 0, KEY_READ, &handle)
            != ERROR_SUCCESS)
            return fallback;
        // The handle served only to learn that the key exists, because QSettings opens its own.
        RegCloseKey(handle);
    }
#endif
    // Outside Windows, or under a scope, QSettings answers directly and gives fallback for a
    // missing key.
    return openUserSettings(organization, application)->value(key, fallback);
}

// Keeps the folder it replaced, so nested scopes unwind back to it when they end in reverse order.
ScopedIniSettings::ScopedIniSettings(const QString& folder)
    : folder_(folder), previous_(std::exchange(iniFolder, folder))
{
}

ScopedIniSettings::~ScopedIniSettings()
{
    iniFolder = previous_;
}

QString ScopedIniSettings::filePath(const QString& organization, const QString& application) const
{
    return iniFilePath(folder_, organization, application);
}

QString readLokalizacja()
{
    //: Shown in the path box until a game executable is loaded ("Location...").
    const QString shownDefault = QCoreApplication::translate("UserSettings", "Lokalizacja...");
    const QVariant value = readUserSetting(LokalizacjaOrganization, LokalizacjaApplication,
                                           QStringLiteral("Options/Lokalizacja"), shownDefault);
    // An ini file reads an unquoted "a, b" as a list; a path may hold commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

QString readMakersAddress()
{
    const QString address = readUserSetting(QStringLiteral("Torvane"), QStringLiteral("Torvane"),
                                            QStringLiteral("Credits/MakersAddress"))
                                .toString()
                                .trimmed();
    // Trimming first means a value of spaces alone also gives the default.
    return address.isEmpty() ? MakersAddressDefault : address;
}

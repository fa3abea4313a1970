#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings of the program. openUserSettings() gives the user's
// own settings for an organization and application: on Windows the registry
// under HKEY_CURRENT_USER\Software\<organization>\<application>, elsewhere an
// ini file in the user's configuration folder. While a ScopedIniSettings
// lives it gives an ini file under that object's folder instead, so that tests
// never touch the real settings (QSettings::setPath cannot move the registry).
std::unique_ptr<QSettings> openUserSettings(const QString& organization, const QString& application);

// One value of the user's settings, or fallback when there is none. Reading
// leaves nothing behind: QSettings would create the registry key it reads
// from, so on Windows a missing key is answered with fallback at once.
QVariant readUserSetting(const QString& organization, const QString& application, const QString& key,
                         const QVariant& fallback = {});

class ScopedIniSettings {
public:
    explicit ScopedIniSettings(const QString& folder);
    ~ScopedIniSettings();
    ScopedIniSettings(const ScopedIniSettings&) = delete;
    ScopedIniSettings& operator=(const ScopedIniSettings&) = delete;

    // The ini file that openUserSettings() reads for these names meanwhile.
    QString filePath(const QString& organization, const QString& application) const;

private:
    QString folder_;
    QString previous_;
};

// The one per-user setting the main window reads: the path of the executable
// last used (application "Tolm11", section "Options", key "Lokalizacja"), kept
// under "VB and VBA Program Settings" as the game's tools keep it. Nothing
// here writes it.
QString readLokalizacja();

// Without a translation; readLokalizacja() shows the user's language's text.
inline const QString LokalizacjaDefault = QStringLiteral("Lokalizacja...");
inline const QString LokalizacjaOrganization = QStringLiteral("VB and VBA Program Settings");
inline const QString LokalizacjaApplication = QStringLiteral("Tolm11");

// The address the credits window's logo opens: the setting
// Credits/MakersAddress of the program's own settings (organization and
// application "Torvane"), trimmed, or MakersAddressDefault when it is absent
// or blank. Nothing here writes it.
QString readMakersAddress();

inline const QString MakersAddressDefault = QStringLiteral("https://torvane.example.org/");

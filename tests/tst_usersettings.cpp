/*
 * Tests reading the one per-user value, Options/Lokalizacja, and the ScopedIniSettings redirect
 * the tests rely on. init gives each test a fresh temporary folder and a ScopedIniSettings over
 * it, so openUserSettings opens an INI file there instead of the user's own store. The tests write
 * that file, either directly or through openUserSettings, then check what readLokalizacja returns.
 */
#include "usersettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The one per-user setting the program reads, and the seam that points the
// settings at a folder of the test's own.
class tst_UserSettings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void userSettingsAreNativeOutsideTests();
    void scopedIniSettingsNestAndRestore();
    void lokalizacjaDefaultsWhenMissing();
    void lokalizacjaReadAndNeverWritten();
    void lokalizacjaWithCommasStaysOnePath();

private:
    // Where the INI file for the Lokalizacja organization and application lies under the current
    // redirect; it needs ini_ to be set.
    QString lokalizacjaFile() const { return ini_->filePath(LokalizacjaOrganization, LokalizacjaApplication); }

    std::unique_ptr<QTemporaryDir> settingsDir_;
    std::unique_ptr<ScopedIniSettings> ini_;
};

void tst_UserSettings::init()
{
    settingsDir_ = std::make_unique<QTemporaryDir>();
    ini_ = std::make_unique<ScopedIniSettings>(settingsDir_->path());
}

void tst_UserSettings::cleanup()
{
    // The reverse of init's order: the redirect goes before the folder it points into is deleted.
    ini_.reset();
    settingsDir_.reset();
}

// The program itself reads the user's own settings: the registry on Windows.
// Only the place is looked at here, nothing is read or written.
void tst_UserSettings::userSettingsAreNativeOutsideTests()
{
    // Without the redirect the user's real store is opened; cleanup's later reset of the empty
    // pointer then does nothing.
    ini_.reset();
    const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
    QCOMPARE(settings->format(), QSettings::NativeFormat);
    QCOMPARE(settings->scope(), QSettings::UserScope);
    QCOMPARE(settings->organizationName(), QStringLiteral("VB and VBA Program Settings"));
    QCOMPARE(settings->applicationName(), QStringLiteral("Tolm11"));
}

void tst_UserSettings::scopedIniSettingsNestAndRestore()
{
    const QString outerFile = lokalizacjaFile();
    QTemporaryDir inner;
    {
        // An inner redirect takes over while it lives; leaving the block must bring back init's
        // outer one, as the comparison with outerFile checks.
        const ScopedIniSettings nested(inner.path());
        QCOMPARE(openUserSettings(LokalizacjaOrganization, LokalizacjaApplication)->fileName(),
                 nested.filePath(LokalizacjaOrganization, LokalizacjaApplication));
        QVERIFY(nested.filePath(LokalizacjaOrganization, LokalizacjaApplication).startsWith(inner.path()));
    }
    const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
    QCOMPARE(settings->format(), QSettings::IniFormat);
    QCOMPARE(settings->fileName(), outerFile);
}

void tst_UserSettings::lokalizacjaDefaultsWhenMissing()
{
    QCOMPARE(readLokalizacja(), QStringLiteral("Lokalizacja..."));
    // A missing value gives the default and creates neither a file nor a folder.
    QVERIFY(QDir(settingsDir_->path()).isEmpty());
}

void tst_UserSettings::lokalizacjaReadAndNeverWritten()
{
    {
        // The settings object ends with the block, so its value is written to the file before the
        // file is looked for.
        const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
        settings->setValue(QStringLiteral("Options/Lokalizacja"), QStringLiteral("C:\\Games\\game.exe"));
    }
    const QString file = lokalizacjaFile();
    QVERIFY(QFileInfo::exists(file));
    const QDateTime before = QFileInfo(file).lastModified();
    QCOMPARE(readLokalizacja(), QStringLiteral("C:\\Games\\game.exe"));
    // An unchanged modification time shows that reading wrote nothing back.
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

void tst_UserSettings::lokalizacjaWithCommasStaysOnePath()
{
    const QString file = lokalizacjaFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // QSettings' INI format reads an unquoted value with a comma as a string list; the whole text
    // must still come back as one path.
    ini.write("[Options]\nLokalizacja=/home/me/Games, old/game.exe\n");
    ini.close();
    QCOMPARE(readLokalizacja(), QStringLiteral("/home/me/Games, old/game.exe"));
}

QTEST_MAIN(tst_UserSettings)
#include "tst_usersettings.moc"

/*
 * Exercises the small services the main window relies on. Before each test function, init makes a
 * fresh temporary folder and ScopedIniSettings redirects the per-user settings into it, so the
 * settings tests work on files there. Those tests open the store through openUserSettings, read it
 * through readLokalizacja, and check both the value returned and that reading leaves the file
 * untouched. The other tests check that preview pictures are found under a program folder and
 * loaded with failures tolerated, that a drop is accepted only as one local file, and that message
 * boxes show their text as plain text with the expected icon, title and buttons.
 */
#include "droppicture.h"
#include "messagebox.h"
#include "previewpictures.h"
#include "usersettings.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The small services the main window leans on: the per-user setting, the
// preview pictures, the tab stops of the list and the drop payload check.
class tst_PlatformServices : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void userSettingsAreNativeOutsideTests();
    void scopedIniSettingsNestAndRestore();
    void lokalizacjaDefaultsWhenMissing();
    void lokalizacjaReadAndNeverWritten();
    void lokalizacjaWithCommasStaysOnePath();
    void previewPathUsesProgramFolder();
    void previewLoadsAndToleratesMissingFiles();
    void singleLocalFile_data();
    void singleLocalFile();
    void messagesArePlainText_data();
    void messagesArePlainText();

private:
    // Gives the INI file that the current redirection assigns to this organisation and application
    // pair; it dereferences ini_, so it may be called only while init's redirection is in place.
    QString lokalizacjaFile() const { return ini_->filePath(LokalizacjaOrganization, LokalizacjaApplication); }

    // Declared before ini_, so implicit destruction would remove the redirection before the folder
    // it points into; cleanup keeps that same order explicitly.
    std::unique_ptr<QTemporaryDir> settingsDir_;
    std::unique_ptr<ScopedIniSettings> ini_;
};

void tst_PlatformServices::init()
{
    // A new folder for each test function means no value or file from an earlier test reaches the
    // next.
    settingsDir_ = std::make_unique<QTemporaryDir>();
    ini_ = std::make_unique<ScopedIniSettings>(settingsDir_->path());
}

void tst_PlatformServices::cleanup()
{
    ini_.reset();
    settingsDir_.reset();
}

// The program itself reads the user's own settings: the registry on Windows.
// Only the place is looked at here, nothing is read or written.
void tst_PlatformServices::userSettingsAreNativeOutsideTests()
{
    // Drops the redirection for this test only, so openUserSettings hands back the platform's own
    // store; cleanup then resets an already empty pointer, which does nothing.
    ini_.reset();
    const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
    QCOMPARE(settings->format(), QSettings::NativeFormat);
    QCOMPARE(settings->scope(), QSettings::UserScope);
    // Both names are pinned exactly: any other name would point at a different place in the store.
    QCOMPARE(settings->organizationName(), QStringLiteral("VB and VBA Program Settings"));
    QCOMPARE(settings->applicationName(), QStringLiteral("Tolm11"));
}

void tst_PlatformServices::scopedIniSettingsNestAndRestore()
{
    const QString outerFile = lokalizacjaFile();
    QTemporaryDir inner;
    {
        // While the nested object lives, openUserSettings must resolve into the inner folder. Once
        // it goes out of scope at the closing brace, init's outer redirection must be active
        // again, which the checks after the block confirm against the file name saved beforehand.
        const ScopedIniSettings nested(inner.path());
        QCOMPARE(openUserSettings(LokalizacjaOrganization, LokalizacjaApplication)->fileName(),
                 nested.filePath(LokalizacjaOrganization, LokalizacjaApplication));
        QVERIFY(nested.filePath(LokalizacjaOrganization, LokalizacjaApplication).startsWith(inner.path()));
    }
    const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
    QCOMPARE(settings->format(), QSettings::IniFormat);
    QCOMPARE(settings->fileName(), outerFile);
}

void tst_PlatformServices::lokalizacjaDefaultsWhenMissing()
{
    // With no stored value the default text comes back, and the folder stays empty: reading a
    // missing value creates no file.
    QCOMPARE(readLokalizacja(), QStringLiteral("Lokalizacja..."));
    QVERIFY(QDir(settingsDir_->path()).isEmpty());
}

void tst_PlatformServices::lokalizacjaReadAndNeverWritten()
{
    {
        // The braces destroy the QSettings object, which writes its changes to disk before the
        // file's existence and time stamp are checked.
        const auto settings = openUserSettings(LokalizacjaOrganization, LokalizacjaApplication);
        settings->setValue(QStringLiteral("Options/Lokalizacja"), QStringLiteral("C:\\Games\\game.exe"));
    }
    const QString file = lokalizacjaFile();
    QVERIFY(QFileInfo::exists(file));
    // Equal modification times before and after readLokalizacja show that the read wrote nothing
    // back.
    const QDateTime before = QFileInfo(file).lastModified();
    QCOMPARE(readLokalizacja(), QStringLiteral("C:\\Games\\game.exe"));
    QCOMPARE(QFileInfo(file).lastModified(), before);
}

void tst_PlatformServices::lokalizacjaWithCommasStaysOnePath()
{
    const QString file = lokalizacjaFile();
    // The INI text is written by hand because QSettings' INI reader turns an unquoted value
    // containing commas into a string list; readLokalizacja must still return the whole path,
    // comma and space included, as one string.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\nLokalizacja=/home/me/Games, old/game.exe\n");
    ini.close();
    QCOMPARE(readLokalizacja(), QStringLiteral("/home/me/Games, old/game.exe"));
}

void tst_PlatformServices::previewPathUsesProgramFolder()
{
    const PreviewPictures pictures(QStringLiteral("/opt/torvane"));
    // A stored relative path with backslashes is joined to the program folder with forward
    // slashes, so "\Maps\France.jpg" under "/opt/torvane" becomes "/opt/torvane/Maps/France.jpg".
    QCOMPARE(pictures.path(u"\\Maps\\France.jpg"), QStringLiteral("/opt/torvane/Maps/France.jpg"));
}

void tst_PlatformServices::previewLoadsAndToleratesMissingFiles()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Maps")));
    QImage image(31, 17, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // This sets up one real 31 by 17 picture and one file that has a picture's name but not a
    // picture's contents; World.jpg is never created.
    QVERIFY(image.save(dir.filePath(QStringLiteral("Maps/Europe.jpg")), "JPG"));
    QFile junk(dir.filePath(QStringLiteral("Maps/Asia.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a picture") > 0);
    junk.close();

    PreviewPictures pictures(dir.path());
    QCOMPARE(pictures.load(u"\\Maps\\Europe.jpg").size(), QSize(31, 17));
    QVERIFY(pictures.load(u"\\Maps\\Asia.jpg").isNull());
    QVERIFY(pictures.load(u"\\Maps\\World.jpg").isNull());
    // Every load call counts, the two that gave a null image included, so three calls give three.
    QCOMPARE(pictures.loadCount(), 3);
}

void tst_PlatformServices::singleLocalFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    const QUrl exe = QUrl::fromLocalFile(QStringLiteral("/tmp/game.exe"));
    // Only a single URL naming a local file is accepted. Two files, none, a path sent only as
    // text, or a remote address all give an empty string.
    QTest::newRow("one local file") << QList<QUrl>{exe} << QString() << QStringLiteral("/tmp/game.exe");
    QTest::newRow("two files") << QList<QUrl>{exe, QUrl::fromLocalFile(QStringLiteral("/tmp/b.exe"))} << QString()
                               << QString();
    QTest::newRow("no file") << QList<QUrl>{} << QString() << QString();
    QTest::newRow("text payload") << QList<QUrl>{} << QStringLiteral("/tmp/game.exe") << QString();
    QTest::newRow("remote address") << QList<QUrl>{QUrl(QStringLiteral("https://example.org/game.exe"))} << QString()
                                    << QString();
}

void tst_PlatformServices::singleLocalFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QMimeData data;
    // URLs and text are set only when the row has them, so the "no file" row's data carries no URL
    // list at all.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    QCOMPARE(DropPicture::singleLocalFile(&data), file);
}

void tst_PlatformServices::messagesArePlainText_data()
{
    using Kind = QtMessageBox::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("markup in a file name")
        << QStringLiteral("/tmp/<b>x</b>.exe") << Kind::Information << QMessageBox::Information;
    QTest::newRow("entity in a file name")
        << QStringLiteral("/tmp/a&lt;b.exe\n\nOverwrite?") << Kind::Question << QMessageBox::Question;
    QTest::newRow("path, tab, wrong version") << QStringLiteral("/tmp/<i>g</i>.exe\tCHOOSE THE CORRECT VERSION")
                                              << Kind::Information << QMessageBox::Information;
    QTest::newRow("failed save: warning icon")
        << QStringLiteral("Could not save /tmp/<b>g</b>.exe:\nthe file is read-only") << Kind::Warning
        << QMessageBox::Warning;
}

// The box shows the text character for character: no markup, no entities.
void tst_PlatformServices::messagesArePlainText()
{
    QFETCH(QString, text);
    QFETCH(QtMessageBox::Kind, kind);
    const bool question = kind == QtMessageBox::Kind::Question;
    // The box is only built here, never run; the unique pointer owns it and deletes it at the end
    // of the row.
    const std::unique_ptr<QMessageBox> box = QtMessageBox::makeBox(nullptr, text, kind);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(box->text(), text);
    // qt_msgbox_label is the object name Qt gives the label showing a message box's text. The
    // label's own format is checked as well, because that label is what would render markup or an
    // entity such as "&lt;" instead of the characters given.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), text);
    QCOMPARE(box->windowTitle(), MessageTitle);
    QTEST(box->icon(), "icon");
    // A question's default button is No; every other kind offers only OK.
    if (question)
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    else
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
}

QTEST_MAIN(tst_PlatformServices)
#include "tst_platformservices.moc"

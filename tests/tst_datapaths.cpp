/*
 * Tests how data files are found on a fake installed tree that is built fresh in a temporary
 * folder for each test function and data row. init creates the three folders and moves the current
 * folder into home, and cleanup moves it back. Each data row uses place and writeFile to put
 * Europe.jpg or click.wav in chosen places. It then compares DataPaths::locate and find, or
 * SoundPlayer::resolvePath, with the path where the winning copy sits. PreviewPictures is also
 * checked to load a real picture from the share folder.
 */
#include "datapaths.h"
#include "previewpictures.h"
#include "soundplayer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The data lookup on a fake tree:
//   <root>/prefix/bin                 the program's folder
//   <root>/prefix/share/torvane       the installed data folder
//   <root>/home                       the current folder of a program started from a menu
// Each row puts files in some of these places and names the one that wins.
class tst_DataPaths : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void foldersFollowTheProgram();
    void locate_data();
    void locate();
    void previewFoundInShareFolder();
    void clickSound_data();
    void clickSound();

private:
    QString bin() const { return root_->filePath(QStringLiteral("prefix/bin")); }
    QString place(const QString& where) const;
    // Creates any missing parent folders first. The default content is just a 12-byte RIFF/WAVE
    // header, since these tests only place files and compare paths.
    void writeFile(const QString& path, const QByteArray& bytes = QByteArray("RIFF----WAVE", 12));

    // Replaced in every init, so each row starts from an empty tree; replacing the old
    // QTemporaryDir deletes its folder.
    std::unique_ptr<QTemporaryDir> root_;
    // Restored in cleanup so the current-folder change made by init does not leak into later
    // tests.
    QString savedCurrent_;
};

void tst_DataPaths::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    for (const char* folder : {"prefix/bin", "prefix/share/torvane", "home"})
        QVERIFY(QDir(root_->path()).mkpath(QString::fromLatin1(folder)));
    savedCurrent_ = QDir::currentPath();
    // Makes home the current folder, like a program started from a menu, so a ".\" path in
    // clickSound resolves into home.
    QVERIFY(QDir::setCurrent(root_->filePath(QStringLiteral("home"))));
}

void tst_DataPaths::cleanup()
{
    QDir::setCurrent(savedCurrent_);
}

// "beside", "share" or "home" as a folder of the fake tree.
QString tst_DataPaths::place(const QString& where) const
{
    if (where == QLatin1String("beside"))
        return bin();
    if (where == QLatin1String("share"))
        return root_->filePath(QStringLiteral("prefix/share/torvane"));
    // Any other word, "home" included, maps to the home folder.
    return root_->filePath(QStringLiteral("home"));
}

void tst_DataPaths::writeFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void tst_DataPaths::foldersFollowTheProgram()
{
    // The program's folder comes first, then ../share/torvane next to it; this order is why
    // "beside wins over share" below.
    QCOMPARE(DataPaths::dataFolders(QStringLiteral("/opt/games/bin")),
             (QStringList{QStringLiteral("/opt/games/bin"), QStringLiteral("/opt/games/share/torvane")}));
    // Without a folder, the running executable's: this test's own.
    QCOMPARE(DataPaths::dataFolders().constFirst(), QCoreApplication::applicationDirPath());
}

void tst_DataPaths::locate_data()
{
    QTest::addColumn<QStringList>("present"); // places holding Maps/Europe.jpg
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected"); // place of the answer of locate()
    QTest::addColumn<bool>("found");       // whether find() answers

    // The stored path uses backslashes and a leading separator; the "forward slashes" row checks
    // the other form.
    const QString europe = QStringLiteral("\\Maps\\Europe.jpg");
    QTest::newRow("beside the program") << QStringList{"beside"} << europe << "beside" << true;
    QTest::newRow("installed share folder") << QStringList{"share"} << europe << "share" << true;
    QTest::newRow("beside wins over share") << QStringList{"beside", "share"} << europe << "beside" << true;
    // With no copy anywhere, locate still answers the path beside the program, while find answers
    // an empty string.
    QTest::newRow("nowhere names the place beside") << QStringList{} << europe << "beside" << false;
    QTest::newRow("forward slashes") << QStringList{"share"} << QStringLiteral("Maps/Europe.jpg") << "share" << true;
    // A copy in the current folder is ignored by locate, unlike the click sound lookup.
    QTest::newRow("not from the current folder") << QStringList{"home"} << europe << "beside" << false;
}

void tst_DataPaths::locate()
{
    QFETCH(QStringList, present);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QFETCH(bool, found);

    for (const QString& where : present)
        writeFile(place(where) + QStringLiteral("/Maps/Europe.jpg"));
    // The expected path is built even when found is false, because locate answers the beside path
    // in that case.
    const QString want = place(expected) + QStringLiteral("/Maps/Europe.jpg");
    QCOMPARE(DataPaths::locate(relative, bin()), want);
    QCOMPARE(DataPaths::find(relative, bin()), found ? want : QString());
}

void tst_DataPaths::previewFoundInShareFolder()
{
    QImage image(23, 11, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(QDir().mkpath(place("share") + QStringLiteral("/Maps")));
    QVERIFY(image.save(place("share") + QStringLiteral("/Maps/World.jpg"), "JPG"));

    PreviewPictures pictures(bin());
    // A size of 23×11 shows that the saved picture itself was read from share/torvane/Maps.
    QCOMPARE(pictures.load(u"\\Maps\\World.jpg").size(), QSize(23, 11));
}

void tst_DataPaths::clickSound_data()
{
    QTest::addColumn<QStringList>("present"); // places holding resources/click.wav
    QTest::addColumn<QString>("path");        // the button's stored sound path
    QTest::addColumn<QString>("expected");    // place of the file played, or empty for silence

    // The ".\" prefix makes this path relative to the current folder, which is checked first.
    const QString click = QStringLiteral(".\\resources\\click.wav");
    QTest::newRow("current folder") << QStringList{"home"} << click << "home";
    QTest::newRow("current folder wins") << QStringList{"home", "beside", "share"} << click << "home";
    QTest::newRow("beside the program") << QStringList{"beside", "share"} << click << "beside";
    QTest::newRow("installed share folder") << QStringList{"share"} << click << "share";
    QTest::newRow("nowhere") << QStringList{} << click << QString();
    // From the share folder, ..\torvane would lead back to the same file, yet a path climbing out
    // with .. gets silence.
    QTest::newRow("leaving the data folder is not looked up")
        << QStringList{"share"} << QStringLiteral("..\\torvane\\resources\\click.wav") << QString();
}

void tst_DataPaths::clickSound()
{
    QFETCH(QStringList, present);
    QFETCH(QString, path);
    QFETCH(QString, expected);

    for (const QString& where : present)
        writeFile(place(where) + QStringLiteral("/resources/click.wav"));
    const QString want = expected.isEmpty() ? QString() : place(expected) + QStringLiteral("/resources/click.wav");
    // An empty answer means silence, so the "nowhere" and ".." rows expect an empty QString.
    QCOMPARE(SoundPlayer::resolvePath(path, bin()), want);
}

QTEST_MAIN(tst_DataPaths)
#include "tst_datapaths.moc"

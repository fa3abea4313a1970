#include "soundplayer.h"
#ifdef Q_OS_WIN
#include "soundplayer_win.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <mmsystem.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_SoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resolvesAgainstCurrentFolder_data();
    void resolvesAgainstCurrentFolder();
    void defaultPlayerIgnoresUnplayablePaths_data();
    void defaultPlayerIgnoresUnplayablePaths();
    void replacementTakesOverAndGivesBack();
    void windowsPlaysTheFileAsynchronously_data();
    void windowsPlaysTheFileAsynchronously();

private:
    void writeFile(const QString& relative, const QByteArray& bytes);

    QTemporaryDir dir_;
    QString savedCurrent_;
};

namespace {

class RecordingPlayer final : public SoundPlayer
{
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

} // namespace

void tst_SoundPlayer::init()
{
    QVERIFY(dir_.isValid());
    savedCurrent_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    writeFile(QStringLiteral("resources/click.wav"), QByteArray("RIFF----WAVE", 12));
    writeFile(QStringLiteral("resources/empty.wav"), QByteArray());
}

void tst_SoundPlayer::cleanup()
{
    QDir::setCurrent(savedCurrent_);
}

void tst_SoundPlayer::writeFile(const QString& relative, const QByteArray& bytes)
{
    QDir(dir_.path()).mkpath(QFileInfo(relative).path());
    QFile file(dir_.filePath(relative));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_SoundPlayer::resolvesAgainstCurrentFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder, or empty

    const QString click = QStringLiteral("resources/click.wav");
    QTest::newRow("default path with backslashes") << QStringLiteral(".\\resources\\click.wav") << click;
    QTest::newRow("relative without dot") << QStringLiteral("resources\\click.wav") << click;
    QTest::newRow("forward slashes") << QStringLiteral("./resources/click.wav") << click;
    QTest::newRow("missing file") << QStringLiteral(".\\resources\\over.wav") << QString();
    QTest::newRow("empty path") << QString() << QString();
    QTest::newRow("folder") << QStringLiteral(".\\resources") << QString();
    QTest::newRow("empty file") << QStringLiteral(".\\resources\\empty.wav") << QString();
}

void tst_SoundPlayer::resolvesAgainstCurrentFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    const QString want = expected.isEmpty() ? QString() : QDir(dir_.path()).absoluteFilePath(expected);
    QCOMPARE(SoundPlayer::resolvePath(path), QDir::cleanPath(want));
}

void tst_SoundPlayer::defaultPlayerIgnoresUnplayablePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing") << QStringLiteral(".\\resources\\missing.wav");
    QTest::newRow("not a wave file") << QStringLiteral(".\\resources\\click.wav");
}

void tst_SoundPlayer::defaultPlayerIgnoresUnplayablePaths()
{
    QFETCH(QString, path);
    SoundPlayer::instance().play(path); // must neither throw nor crash
    QCoreApplication::processEvents();
}

void tst_SoundPlayer::replacementTakesOverAndGivesBack()
{
    SoundPlayer& original = SoundPlayer::instance();
    RecordingPlayer recorder;
    QCOMPARE(SoundPlayer::setInstance(&recorder), nullptr);
    SoundPlayer::instance().play(QStringLiteral("a.wav"));
    QCOMPARE(recorder.played, QStringList{QStringLiteral("a.wav")});
    QCOMPARE(SoundPlayer::setInstance(nullptr), &recorder);
    QCOMPARE(&SoundPlayer::instance(), &original);
}

void tst_SoundPlayer::windowsPlaysTheFileAsynchronously_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("played"); // relative to the temporary folder, or empty for no call
    QTest::newRow("default path") << QStringLiteral(".\\resources\\click.wav") << QStringLiteral("resources/click.wav");
    QTest::newRow("missing file") << QStringLiteral(".\\resources\\missing.wav") << QString();
    QTest::newRow("empty path") << QString() << QString();
}

// winmm gets the absolute file with backslashes, from the file, without
// waiting and never the system's default sound; nothing at all for a file
// that is not there.
void tst_SoundPlayer::windowsPlaysTheFileAsynchronously()
{
#ifndef Q_OS_WIN
    QSKIP("winmm is Windows'");
#else
    QFETCH(QString, path);
    QFETCH(QString, played);
    QStringList files;
    QList<unsigned long> flags;
    WinmmSoundPlayer player([&](const std::wstring& file, unsigned long how) {
        files << QString::fromStdWString(file);
        flags << how;
    });
    player.play(path);
    player.play(path); // a second click is a second call, which cuts off the first
    if (played.isEmpty()) {
        QVERIFY(files.isEmpty());
        return;
    }
    const QString expected = QDir::toNativeSeparators(QDir(dir_.path()).absoluteFilePath(played));
    QCOMPARE(files, QStringList({expected, expected}));
    const unsigned long wanted = SND_FILENAME | SND_ASYNC | SND_NODEFAULT;
    QCOMPARE(flags, QList<unsigned long>({wanted, wanted}));
    QCOMPARE(&SoundPlayer::instance(), static_cast<SoundPlayer*>(&winmmSoundPlayer()));
#endif
}

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"

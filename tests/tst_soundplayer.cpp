#include "scopedservice.h"
#include "soundplayer.h"
#ifdef Q_OS_WIN
#include "soundplayer_win.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <mmsystem.h>
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_SoundPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void backEndLoadsOnFirstNeed();
    void playsTheFileThroughTheBackEnd();
    void resolvesAgainstCurrentFolder_data();
    void resolvesAgainstCurrentFolder();
    void defaultPlayerIgnoresUnplayablePaths_data();
    void defaultPlayerIgnoresUnplayablePaths();
    void replacementTakesOverAndGivesBack();
    void windowsPlaysTheFileAsynchronously_data();
    void windowsPlaysTheFileAsynchronously();

private:
    void writeFile(const QString& relative, const QByteArray& bytes);
    QByteArray played() const;

    QTemporaryDir sink_;
    QString capture_;
    QTemporaryDir dir_;
    QString savedCurrent_;
};

namespace {

class RecordingPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// 64 samples of 16-bit mono sound, 8000 per second.
QByteArray samples()
{
    QByteArray data;
    for (int i = 0; i < 64; ++i) {
        const qint16 sample = qint16((i % 16) * 1000 - 8000);
        data.append(char(sample & 0xff)).append(char((sample >> 8) & 0xff));
    }
    return data;
}

QByteArray waveFile(const QByteArray& data)
{
    QByteArray file("RIFF");
    const auto u32 = [&file](quint32 v) {
        for (int i = 0; i < 4; ++i)
            file.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&file](quint16 v) { file.append(char(v & 0xff)).append(char(v >> 8)); };
    u32(quint32(36 + data.size()));
    file.append("WAVEfmt ");
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // frames per second
    u32(16000); // bytes per second
    u16(2);     // bytes per frame
    u16(16);    // bits per sample
    file.append("data");
    u32(quint32(data.size()));
    return file + data;
}

bool backEndLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
}

} // namespace

// The sound library plays through ALSA into a file here, so the tests hear
// what it plays and no test makes a sound. Set before the library loads.
void tst_SoundPlayer::initTestCase()
{
    QVERIFY(sink_.isValid());
    capture_ = sink_.filePath(QStringLiteral("played.raw"));
    QFile config(sink_.filePath(QStringLiteral("asound.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("pcm.!default {\n    type file\n    slave.pcm { type null }\n    file \"" + capture_.toUtf8()
                 + "\"\n    format \"raw\"\n}\n");
    config.close();
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config.fileName()));
    qputenv("CANBERRA_DRIVER", "alsa");
    // Written once: no test changes them, and on Windows a sound still playing
    // from the test before keeps its file open.
    QVERIFY(dir_.isValid());
    writeFile(QStringLiteral("resources/click.wav"), QByteArray("RIFF----WAVE", 12));
    writeFile(QStringLiteral("resources/empty.wav"), QByteArray());
    writeFile(QStringLiteral("resources/tone.wav"), waveFile(samples()));
}

QByteArray tst_SoundPlayer::played() const
{
    QFile file(capture_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SoundPlayer::init()
{
    savedCurrent_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    QFile::remove(capture_);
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

// Nothing of the sound library is in the process until a control asks for
// it. Only a process in which nothing played yet can show that, whatever ran
// before: the check runs in a fresh run of this program, of this test alone.
void tst_SoundPlayer::backEndLoadsOnFirstNeed()
{
#ifdef Q_OS_LINUX
    const char* freshRun = "TST_SOUNDPLAYER_FRESH_RUN";
    if (!qEnvironmentVariableIsSet(freshRun)) {
        QProcess fresh;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(freshRun), QStringLiteral("1"));
        fresh.setProcessEnvironment(environment);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(fresh.waitForFinished(60000));
        QVERIFY2(fresh.exitStatus() == QProcess::NormalExit && fresh.exitCode() == 0, fresh.readAll().constData());
        return;
    }
    QVERIFY(!backEndLoaded());
    SoundPlayer::instance().play(QStringLiteral(".\\resources\\missing.wav"));
    QVERIFY(!backEndLoaded());
    SoundPlayer::instance().prepare();
    QVERIFY(!backEndLoaded()); // loads from the event loop, not inside the call
    QTRY_VERIFY(backEndLoaded());
#else
    QSKIP("the sound library is the Linux back end");
#endif
}

void tst_SoundPlayer::playsTheFileThroughTheBackEnd()
{
#ifdef Q_OS_LINUX
    SoundPlayer::instance().play(QStringLiteral(".\\resources\\tone.wav"));
    QTRY_COMPARE(played(), samples());
#else
    QSKIP("the sound library is the Linux back end");
#endif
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
    QTest::newRow("empty file") << QStringLiteral(".\\resources\\empty.wav");
}

void tst_SoundPlayer::defaultPlayerIgnoresUnplayablePaths()
{
    QFETCH(QString, path);
    SoundPlayer::instance().play(path); // must neither throw nor crash
    QCoreApplication::processEvents();
    // The library reads the file before it opens the sound device: nothing
    // was opened, so nothing can play later either.
    QVERIFY(!QFile::exists(capture_));
}

void tst_SoundPlayer::replacementTakesOverAndGivesBack()
{
    SoundPlayer& original = SoundPlayer::instance();
    RecordingPlayer recorder;
    {
        const ScopedService<SoundPlayer> inPlace(recorder);
        SoundPlayer::instance().play(QStringLiteral("a.wav"));
        QCOMPARE(recorder.played, QStringList{QStringLiteral("a.wav")});
        RecordingPlayer inner;
        {
            const ScopedService<SoundPlayer> nested(inner);
            QCOMPARE(&SoundPlayer::instance(), &inner);
        }
        QCOMPARE(&SoundPlayer::instance(), &recorder);
    }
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

#include "soundplayer.h"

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

QTEST_MAIN(tst_SoundPlayer)
#include "tst_soundplayer.moc"

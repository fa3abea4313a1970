#include "soundplayer.h"

#include "datapaths.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

#ifdef Q_OS_WIN
#include "soundplayer_win.h" // winmm, no Qt Multimedia
#else
#include <QSoundEffect>
#endif

namespace {

#ifndef Q_OS_WIN

// The default player. One sound effect object is kept and reused, so a click
// that follows a click restarts the sound instead of stacking players. It is
// parented to the application so that it goes away with it.
class MultimediaSoundPlayer final : public SoundPlayer
{
public:
    void play(const QString& path) override
    {
        const QString file = resolvePath(path);
        if (file.isEmpty() || !QCoreApplication::instance())
            return;
        QSoundEffect* effect = ensureEffect();
        const QUrl source = QUrl::fromLocalFile(file);
        if (effect->source() != source)
            effect->setSource(source);
        // QSoundEffect loads asynchronously and starts playing once loaded;
        // a file it cannot decode only moves it into its error status.
        effect->play();
    }

private:
    QSoundEffect* ensureEffect()
    {
        if (!effect_)
            effect_ = new QSoundEffect(QCoreApplication::instance());
        return effect_;
    }

    QPointer<QSoundEffect> effect_;
};
#endif

SoundPlayer* replacement = nullptr;

} // namespace

SoundPlayer& SoundPlayer::instance()
{
#ifdef Q_OS_WIN
    SoundPlayer& defaultPlayer = winmmSoundPlayer();
#else
    static MultimediaSoundPlayer defaultPlayer;
#endif
    if (replacement)
        return *replacement;
    return defaultPlayer;
}

SoundPlayer* SoundPlayer::setInstance(SoundPlayer* player)
{
    return std::exchange(replacement, player);
}

QString SoundPlayer::resolvePath(const QString& path, const QString& programFolder)
{
    if (path.isEmpty())
        return {};
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFileInfo info(QDir::current(), native);
    if (!info.exists() && QDir::isRelativePath(native))
        info = QFileInfo(DataPaths::find(native, programFolder));
    if (!info.isFile() || !info.isReadable() || info.size() == 0)
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

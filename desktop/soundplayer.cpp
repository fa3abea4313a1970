/*
 * Keeps the replacement player that ScopedService installs and turns stored sound paths into
 * files. instance() hands out the replacement while one is set, and otherwise the platform back
 * end's defaultSoundPlayer().
 */
#include "soundplayer.h"
#include "soundplayer_backend.h"

#include "datapaths.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

namespace {

SoundPlayer* replacement = nullptr;

} // namespace

SoundPlayer& SoundPlayer::instance()
{
    if (replacement)
        return *replacement;
    return defaultSoundPlayer();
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
    // QFileInfo takes slashes on every platform, so ".\resources\click.wav" becomes
    // "./resources/click.wav".
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFileInfo info(QDir::current(), native);
    if (!info.exists() && QDir::isRelativePath(native))
        info = QFileInfo(DataPaths::find(native, programFolder));
    // Folders and zero-byte files count as no sound.
    if (!info.isFile() || !info.isReadable() || info.size() == 0)
        return {};
    return QDir::cleanPath(info.absoluteFilePath());
}

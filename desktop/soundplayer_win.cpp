/*
 * Turns a stored path into a native absolute file name and hands it to call_ with the fixed
 * PlaySoundW flags. Tests may replace call_. A path that resolves to nothing never reaches the
 * call.
 */
#include "soundplayer_win.h"
#include "soundplayer_backend.h"

#include <QDir>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <mmsystem.h>

const unsigned long WinmmSoundPlayer::Flags = SND_FILENAME | SND_NODEFAULT | SND_ASYNC;

WinmmSoundPlayer::WinmmSoundPlayer(PlayCall call) : call_(std::move(call))
{
    if (!call_) {
        call_ = [](const std::wstring& file, unsigned long flags) {
            // The answer is FALSE for a file winmm cannot play; that is silence.
            PlaySoundW(file.c_str(), nullptr, flags);
        };
    }
}

void WinmmSoundPlayer::play(const QString& path)
{
    const QString file = resolvePath(path);
    if (file.isEmpty())
        return;
    // resolvePath gives slashes, and winmm gets backslashes: "C:/game/click.wav" becomes
    // "C:\game\click.wav".
    call_(QDir::toNativeSeparators(file).toStdWString(), Flags);
}

SoundPlayer& winmmSoundPlayer()
{
    static WinmmSoundPlayer player;
    return player;
}

SoundPlayer& defaultSoundPlayer()
{
    return winmmSoundPlayer();
}

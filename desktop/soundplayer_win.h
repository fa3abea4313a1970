#pragma once

#include "soundplayer.h"

#include <functional>
#include <string>

// The Windows player: winmm's PlaySoundW plays the file by itself, so the
// Windows build needs no Qt Multimedia. Each play() starts the sound without
// waiting (SND_ASYNC), from the named file (SND_FILENAME), and never falls back
// to the system's default sound (SND_NODEFAULT); a new sound cuts off the one
// still playing, which is what PlaySoundW does with every asynchronous call.
class WinmmSoundPlayer final : public SoundPlayer {
public:
    // What reaches winmm: the absolute file name with backslashes and the
    // PlaySoundW flags. The default calls PlaySoundW; tests pass a recorder.
    using PlayCall = std::function<void(const std::wstring& file, unsigned long flags)>;

    explicit WinmmSoundPlayer(PlayCall call = {});

    void play(const QString& path) override;

    static const unsigned long Flags;

private:
    PlayCall call_;
};

// The one WinmmSoundPlayer that SoundPlayer::instance() hands out on Windows.
SoundPlayer& winmmSoundPlayer();

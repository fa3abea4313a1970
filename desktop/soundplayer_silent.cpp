#include "soundplayer.h"
#include "soundplayer_backend.h"

namespace {

// For platforms without a sound back end of their own: every sound is silence.
class SilentSoundPlayer final : public SoundPlayer {
public:
    void play(const QString&) override {}
};

} // namespace

SoundPlayer& defaultSoundPlayer()
{
    static SilentSoundPlayer player;
    return player;
}

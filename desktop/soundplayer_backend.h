#pragma once

class SoundPlayer;

// The platform's own player behind SoundPlayer::instance(); each platform's
// back end file defines it.
SoundPlayer& defaultSoundPlayer();

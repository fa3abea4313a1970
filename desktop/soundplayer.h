#pragma once

#include <QString>

// Plays short sound files for the controls. play() returns at once and the
// sound runs on by itself; a path that is empty, missing, unreadable or not a
// playable file gives silence and never an error.
//
// The controls always go through SoundPlayer::instance(), so a test can put a
// recording player in its place with a ScopedService<SoundPlayer>.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    virtual void play(const QString& path) = 0;

    // A hint that play() may follow soon (the pointer reached a control that
    // clicks): a player that loads its back end on first need may load it now,
    // from the event loop, so that the first click is not late. Players that
    // are always ready ignore it.
    virtual void prepare() {}

    static SoundPlayer& instance();

    // The stored paths use backslashes (".\resources\click.wav"); they are
    // turned into this platform's separators and a relative path is taken
    // from the process's current folder, not from the program's folder.
    // When the current folder has no such file, a relative path is looked up
    // in the program's data folders (DataPaths), so a program started from
    // a menu, in the home folder, still finds its installed sounds.
    // Returns the absolute path of a readable file, or an empty string.
    // An empty programFolder means the folder of the running executable.
    static QString resolvePath(const QString& path, const QString& programFolder = {});

private:
    template <typename Service>
    friend class ScopedService;
    // Installs `player` (not owned; null: the default) and returns the one it
    // replaces.
    static SoundPlayer* setInstance(SoundPlayer* player);
};

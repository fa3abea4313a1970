#pragma once

#include <QString>

// Where the program's artwork and data files live. The pictures are compiled
// in as Qt resources; the map previews and the sounds are plain files that the
// build copies beside the executable.
class ArtPaths {
public:
    // The drop target picture, 977 x 377, and the main window's panel,
    // 990 x 382: the program shows splashPixels and draws the panel; the
    // tests check both against these, which only they compile in.
    static QString splash();
    static QString background();
    static QString icon(); // program icon, 256 x 256
    static QString logo(); // makers' logo on the credits window, 185 x 173
    // Where the splash's pictures and the words painted over it stand: one
    // file, which scripts/make_art.py draws the splash from.
    static QString startScreenLayout();

    // The same pictures in forms shown without decoding, for start-up.
    static QString splashPixels(); // SparsePicture
    static QString iconPixels();   // loadPixelFile()
    // The window's icon in the same form, at the smallest stored size (64,
    // 128 or 256 pixels) that serves a screen of this device pixel ratio.
    static QString windowIconPixels(qreal deviceRatio);
};

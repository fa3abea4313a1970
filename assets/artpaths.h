#pragma once

#include <QString>

// Where the program's artwork and data files live. The pictures are compiled
// in as Qt resources; the map previews and the sounds are plain files that the
// build copies beside the executable.
class ArtPaths
{
public:
    static QString splash();     // drop target picture, 977 x 377
    static QString background(); // main window panel, 990 x 382
    static QString icon();       // program icon, 256 x 256
    static QString logo();       // makers' logo on the credits window, 185 x 173

    // The same pictures in forms shown without decoding, for start-up.
    static QString splashPixels(); // SparsePicture
    static QString iconPixels();   // loadPixelFile()
};

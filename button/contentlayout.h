#pragma once

#include "raster.h"

// Where the picture and the caption go inside the content box. Pure
// arithmetic, kept apart from the widget so every case can be checked with
// chosen sizes. Margins halve with truncation toward zero, so content larger
// than the box overflows it on both sides.
struct ContentPlacement {
    raster::Rect picture;
    raster::Rect caption;
};

// A box of width w x h centred in content.
raster::Rect centredIn(const raster::Rect& content, int w, int h);

// Picture (pw x ph) and measured caption (tw x th) 4 pixels apart at
// position 0 (picture above), 1 (left), 2 (right) or 3 (below). For any other
// position the caption is centred on its own and the picture keeps
// previousPicture.
ContentPlacement placeContent(const raster::Rect& content, int pw, int ph, int tw, int th, int position,
                              const raster::Rect& previousPicture);

/*
 * Places a picture and a caption inside a content rectangle using integer arithmetic only. Each
 * item is centred by halving the free space. For positions 0 to 3 the picture, the gap and the
 * caption are centred as one run, and the second item starts Gap pixels after the first.
 */
#include "contentlayout.h"

using raster::Rect;

namespace {

constexpr int Gap = 4;

Rect sized(int left, int top, int w, int h)
{
    return {left, top, left + w, top + h};
}

// The start of a run of length `length` centred in [from, to).
int centred(int from, int to, int length)
{
    // From 0 to 100 with length 30 gives 35; length 105 gives (100 - 105) / 2 = -2, so the run
    // starts before the box.
    return from + ((to - from) - length) / 2;
}

} // namespace

Rect centredIn(const Rect& content, int w, int h)
{
    return sized(centred(content.left, content.right, w), centred(content.top, content.bottom, h), w, h);
}

ContentPlacement placeContent(const Rect& c, int pw, int ph, int tw, int th, int position, const Rect& previousPicture)
{
    // The default case returns this as it is: the caption centred alone and the picture unchanged.
    ContentPlacement p{previousPicture, centredIn(c, tw, th)};
    switch (position) {
    case 1: // picture left of the caption
        // In a box 0..100 with tw 40 and pw 24 the run is 68 wide and starts at 16: picture
        // 16..40, caption 44..84.
        p.picture = sized(centred(c.left, c.right, tw + Gap + pw), centred(c.top, c.bottom, ph), pw, ph);
        p.caption = sized(p.picture.right + Gap, centred(c.top, c.bottom, th), tw, th);
        break;
    case 2: // picture right of the caption
        p.caption = sized(centred(c.left, c.right, tw + Gap + pw), centred(c.top, c.bottom, th), tw, th);
        p.picture = sized(p.caption.right + Gap, centred(c.top, c.bottom, ph), pw, ph);
        break;
    case 0: // picture above the caption
        p.picture = sized(centred(c.left, c.right, pw), centred(c.top, c.bottom, th + Gap + ph), pw, ph);
        p.caption = sized(centred(c.left, c.right, tw), p.picture.bottom + Gap, tw, th);
        break;
    case 3: // picture below the caption
        p.caption = sized(centred(c.left, c.right, tw), centred(c.top, c.bottom, th + Gap + ph), tw, th);
        p.picture = sized(centred(c.left, c.right, pw), p.caption.bottom + Gap, pw, ph);
        break;
    default: break;
    }
    return p;
}

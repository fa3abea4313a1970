#pragma once

#include <QImage>

// A window whose background is a picture. Controls on it that draw with a
// transparent background copy the part of the picture behind them.
class BackgroundPicture {
public:
    virtual ~BackgroundPicture() = default;
    // In the window's pixels, its top-left corner at the window's (0, 0);
    // a null image when there is none.
    virtual QImage backgroundPicture() const = 0;
};

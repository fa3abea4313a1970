#include "stdpicture.h"

#include <cmath>

int himetricToPixels(int himetric)
{
    // nearbyint uses the default rounding mode: to nearest, halves to even.
    return int(std::nearbyint(double(himetric) * ScreenPixelsPerInch / HimetricPerInch));
}

int pixelsToHimetric(int pixels)
{
    return int(std::nearbyint(double(pixels) * HimetricPerInch / ScreenPixelsPerInch));
}

StdPicture StdPicture::bitmap(const QImage& image)
{
    StdPicture p;
    p.kind_ = image.isNull() ? Kind::None : Kind::Bitmap;
    p.image_ = image.convertToFormat(QImage::Format_RGB32);
    return p;
}

StdPicture StdPicture::icon(const QImage& image)
{
    StdPicture p;
    p.kind_ = image.isNull() ? Kind::None : Kind::Icon;
    p.image_ = image.convertToFormat(QImage::Format_ARGB32);
    return p;
}

// A picture made for a high-density screen (devicePixelRatio above 1)
// covers fewer screen pixels than it holds.
int StdPicture::Width() const
{
    return pixelsToHimetric(qRound(image_.deviceIndependentSize().width()));
}

int StdPicture::Height() const
{
    return pixelsToHimetric(qRound(image_.deviceIndependentSize().height()));
}

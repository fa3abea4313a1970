#include "stdpicture.h"

#include <QFileInfo>
#include <QImageReader>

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

StdPicture StdPicture::fromFile(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    const bool isIcon = QFileInfo(path).suffix().compare(QLatin1String("ico"), Qt::CaseInsensitive) == 0;
    return isIcon || image.hasAlphaChannel() ? icon(image) : bitmap(image);
}

int StdPicture::Width() const { return pixelsToHimetric(image_.width()); }

int StdPicture::Height() const { return pixelsToHimetric(image_.height()); }

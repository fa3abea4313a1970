#pragma once

#include <QImage>
#include <QMetaType>

#include <memory>

// A loaded picture: a bitmap (opaque; one colour may be keyed out when drawn)
// or an icon (keeps its own alpha). It reports its size in HIMETRIC units
// (0.01 mm), as picture objects do; at 96 dots per inch a pixel is 2540/96.
class StdPicture {
public:
    enum class Kind { None, Bitmap, Icon };

    StdPicture() = default; // an empty picture object: holds no image
    static StdPicture bitmap(const QImage& image);
    static StdPicture icon(const QImage& image);

    Kind kind() const { return kind_; }
    const QImage& image() const { return image_; }
    // The size it covers on the screen (its pixels divided by the image's
    // devicePixelRatio), in HIMETRIC.
    int Width() const;
    int Height() const;

private:
    Kind kind_ = Kind::None;
    QImage image_;
};

// Pictures are shared objects: assigning one to two properties shares it.
// A null pointer is "no picture", which differs from an empty picture object.
using PictureRef = std::shared_ptr<const StdPicture>;
Q_DECLARE_METATYPE(PictureRef)

inline constexpr int HimetricPerInch = 2540;
inline constexpr int ScreenPixelsPerInch = 96;

// HIMETRIC to pixels at 96 dots per inch, rounded to nearest, halves to even.
int himetricToPixels(int himetric);
int pixelsToHimetric(int pixels);

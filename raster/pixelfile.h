#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QPoint;

// Pictures kept in forms that are shown without decoding, written by
// assets/scripts/make_pixels.py. An uncompressed compiled-in resource is used
// in place: the pixels stay in the program's read-only memory and are never
// copied. Any other file, or a compressed resource, is read into memory. A
// missing, short or malformed file gives a null picture.

// Every pixel ("TVPX"): the image in QImage format 4 (RGB32), 5 (ARGB32) or
// 6 (ARGB32 premultiplied), sharing the stored pixels.
QImage loadPixelFile(const QString& path);

// A picture on a plain ground ("TVSP") keeps only the runs of each row that
// differ from the ground, three bytes a pixel, and a long stretch of one
// colour as that colour once, so it takes about the memory of its drawing's
// detail, not of its whole area. It is drawn, never turned into one image,
// except by toImage().
class SparsePicture {
public:
    static SparsePicture load(const QString& path);

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }

    // Fills the picture's area at topLeft with the ground, then draws the runs.
    void draw(QPainter& painter, const QPoint& topLeft) const;
    QImage toImage() const;

private:
    QByteArray owned_; // the bytes, for a file read into memory
    const uchar* runs_ = nullptr;
    quint32 runCount_ = 0;
    const uchar* pixels_ = nullptr; // the runs' pixels one after another, three bytes each
    QSize size_;
    QRgb ground_ = 0;
};

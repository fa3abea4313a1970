#include "pixelfile.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QtEndian>

#include <algorithm>

namespace {

struct StoredBytes {
    QByteArray bytes;
    bool inPlace = false; // the program's own read-only memory, there for the whole run
};

// In place for an uncompressed resource, else read in.
StoredBytes storedBytes(const QString& path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return {QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()), true};
    // Unpacked once; through a QFile it would be held twice while it is read.
    if (resource.isValid())
        return {resource.uncompressedData(), false};
    QFile file(path);
    return {file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), false};
}

quint32 word(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 half(const uchar* at)
{
    return qFromLittleEndian<quint16>(at);
}

// A sparse picture's run is every pixel of its stretch (0), or one colour
// over the whole stretch, stored once (1).
constexpr quint16 FilledRun = 1;

bool plausibleSize(quint32 width, quint32 height)
{
    return width > 0 && height > 0 && width <= 32768 && height <= 32768;
}

// The stored words are little-endian; QImage keeps native words.
QImage nativeWords(const QImage& image)
{
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        return image;
    } else {
        QImage copy = image.copy();
        for (int y = 0; y < copy.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(copy.scanLine(y));
            for (int x = 0; x < copy.width(); ++x)
                line[x] = qFromLittleEndian(line[x]);
        }
        return copy;
    }
}

} // namespace

QImage loadPixelFile(const QString& path)
{
    const auto [bytes, inPlace] = storedBytes(path);
    constexpr qsizetype Header = 16;
    if (bytes.size() < Header || !bytes.startsWith("TVPX"))
        return {};
    const quint32 width = word(bytes, 4), height = word(bytes, 8), format = word(bytes, 12);
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    if (!plausibleSize(width, height) || bytes.size() - Header != qsizetype(width) * height * 4)
        return {};
    const QImage pixels(reinterpret_cast<const uchar*>(bytes.constData()) + Header, int(width), int(height),
                        qsizetype(width) * 4, static_cast<QImage::Format>(format));
    // A file read into memory is copied out of the buffer that goes away here.
    return inPlace ? nativeWords(pixels) : nativeWords(pixels).copy();
}

SparsePicture SparsePicture::load(const QString& path)
{
    const auto [bytes, inPlace] = storedBytes(path);
    constexpr qsizetype Header = 20, RunSize = 8;
    if (bytes.size() < Header || !bytes.startsWith("TVSP"))
        return {};
    const quint32 width = word(bytes, 4), height = word(bytes, 8), count = word(bytes, 16);
    if (!plausibleSize(width, height) || count > width * height || bytes.size() < Header + count * RunSize)
        return {};
    const auto* runs = reinterpret_cast<const uchar*>(bytes.constData()) + Header;
    qsizetype total = 0; // stored pixels
    for (quint32 i = 0; i < count; ++i) {
        const uchar* run = runs + i * RunSize;
        const quint16 y = half(run), x = half(run + 2), length = half(run + 4), kind = half(run + 6);
        if (y >= height || length == 0 || x + length > width || kind > FilledRun)
            return {};
        total += kind == FilledRun ? 1 : length;
    }
    if (bytes.size() != Header + count * RunSize + total * 3)
        return {};

    SparsePicture picture;
    if (!inPlace)
        picture.owned_ = bytes; // keeps the buffer the runs and pixels point into
    picture.runs_ = runs;
    picture.runCount_ = count;
    picture.pixels_ = runs + count * RunSize;
    picture.size_ = QSize(int(width), int(height));
    picture.ground_ = word(bytes, 12);
    return picture;
}

void SparsePicture::draw(QPainter& painter, const QPoint& topLeft) const
{
    if (isNull())
        return;
    painter.fillRect(QRect(topLeft, size_), QColor::fromRgba(ground_));
    // Runs that follow on from one another in a row (a filled stretch between
    // two of every pixel) are set out in one line of pixels and drawn at once.
    QImage line(size_.width(), 1, QImage::Format_RGB32);
    auto* out = reinterpret_cast<QRgb*>(line.bits());
    const uchar* stored = pixels_;
    int row = -1, first = 0, end = 0;
    const auto drawLine = [&] {
        if (end > first)
            painter.drawImage(topLeft + QPoint(first, row), line, QRect(first, 0, end - first, 1));
    };
    for (quint32 i = 0; i < runCount_; ++i) {
        const uchar* run = runs_ + i * 8;
        const int y = half(run), x = half(run + 2), length = half(run + 4);
        if (y != row || x != end) {
            drawLine();
            row = y;
            first = x;
        }
        end = x + length;
        if (half(run + 6) == FilledRun) {
            std::fill_n(out + x, length, qRgb(stored[0], stored[1], stored[2]));
            stored += 3;
        } else {
            for (int k = 0; k < length; ++k, stored += 3)
                out[x + k] = qRgb(stored[0], stored[1], stored[2]);
        }
    }
    drawLine();
}

QImage SparsePicture::toImage() const
{
    if (isNull())
        return {};
    QImage image(size_, QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter, QPoint(0, 0));
    return image;
}

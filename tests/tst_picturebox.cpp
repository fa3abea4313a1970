#include "picturebox.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// PictureBox draws the 2x drawing of its picture on screens above 100%, read
// only when first needed, and the 1x picture where there is none that fits.
class tst_PictureBox : public QObject {
    Q_OBJECT

private slots:
    void highResolutionFile_data();
    void highResolutionFile();
    void drawsTheDrawingForTheRatio_data();
    void drawsTheDrawingForTheRatio();
    void twoTimesFileIsReadOnlyWhenNeeded();
    void sparseFileIsReadWhenFirstDrawn();
};

namespace {

constexpr QRgb OneX = 0xffc00000;
constexpr QRgb Even = 0xff0000c0, Odd = 0xff00c0c0;

// 6 x 4 of one colour; its 2x drawing a checkerboard of single pixels, which
// no enlargement of the 1x picture gives.
QImage picture1x()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(OneX);
    return image;
}

QImage picture2x(QSize size = QSize(12, 8))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x + y) % 2 ? Odd : Even);
    return image;
}

QByteArray le32(quint32 v)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(v, bytes.data());
    return bytes;
}

// The picture as a sparse file on a white ground: one run a row.
QByteArray sparseBytes(const QImage& image)
{
    QByteArray runs, pixels;
    for (int y = 0; y < image.height(); ++y) {
        QByteArray run(8, '\0');
        qToLittleEndian<quint16>(quint16(y), run.data());
        qToLittleEndian<quint16>(quint16(image.width()), run.data() + 4);
        runs += run;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            pixels += char(qRed(p));
            pixels += char(qGreen(p));
            pixels += char(qBlue(p));
        }
    }
    return "TVSP" + le32(image.width()) + le32(image.height()) + le32(0xffffffff) + le32(image.height()) + runs
           + pixels;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writePicture(const QString& path, const QImage& image, bool sparse)
{
    return sparse ? writeFile(path, sparseBytes(image)) : image.save(path, "PNG");
}

void give(PictureBox& box, const QString& file, bool sparse)
{
    if (sparse)
        box.setSparsePicture(file);
    else
        box.setPicture(QPixmap(file), file);
}

// What the box paints on a screen of this device pixel ratio.
QImage paintAt(PictureBox& box, qreal ratio)
{
    QImage image((QSizeF(box.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    box.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

// clang-format off
void tst_PictureBox::highResolutionFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("map") << "/opt/torvane/Maps/Europe.jpg" << "/opt/torvane/Maps/Europe@2x.jpg";
    QTest::newRow("resource") << ":/art/splash.tvsp" << ":/art/splash@2x.tvsp";
    QTest::newRow("dot in a folder, none in the name") << "/a.b/picture" << "/a.b/picture@2x";
}
// clang-format on

void tst_PictureBox::highResolutionFile()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(PictureBox::highResolutionFile(file), expected);
}

// clang-format off
void tst_PictureBox::drawsTheDrawingForTheRatio_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size2x"); // empty: no 2x file
    QTest::addColumn<bool>("draws2x");
    for (bool sparse : {false, true}) {
        const char* kind = sparse ? "sparse" : "pixmap";
        QTest::addRow("%s at 100%%", kind) << sparse << 1.0 << QSize(12, 8) << false;
        QTest::addRow("%s at 125%%", kind) << sparse << 1.25 << QSize(12, 8) << true;
        QTest::addRow("%s at 150%%", kind) << sparse << 1.5 << QSize(12, 8) << true;
        QTest::addRow("%s at 200%%", kind) << sparse << 2.0 << QSize(12, 8) << true;
        QTest::addRow("%s at 200%%, no 2x file", kind) << sparse << 2.0 << QSize() << false;
        QTest::addRow("%s at 200%%, 2x file of another size", kind) << sparse << 2.0 << QSize(12, 9) << false;
    }
}
// clang-format on

void tst_PictureBox::drawsTheDrawingForTheRatio()
{
    QFETCH(bool, sparse);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size2x);
    QFETCH(bool, draws2x);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.pic"));
    QVERIFY(writePicture(file, picture1x(), sparse));
    if (size2x.isValid())
        QVERIFY(writePicture(PictureBox::highResolutionFile(file), picture2x(size2x), sparse));

    PictureBox box;
    box.resize(6, 4);
    give(box, file, sparse);
    const QImage painted = paintAt(box, ratio);

    if (!draws2x) {
        QCOMPARE(painted.pixel(painted.width() / 2, painted.height() / 2), OneX);
        return;
    }
    if (ratio == 2) {
        // Pixel for pixel the 2x drawing, not the 1x picture enlarged.
        QCOMPARE(painted, picture2x());
        return;
    }
    // Between whole ratios the 2x drawing is reduced: its two colours blend,
    // and no pixel has the 1x picture's colour.
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            QVERIFY(qRed(painted.pixel(x, y)) < 0x40);
}

// At 100% the 2x file is never read: removed after a paint at 100%, it is
// missed at the first paint at 200%, which then shows the 1x picture.
void tst_PictureBox::twoTimesFileIsReadOnlyWhenNeeded()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.png"));
    QVERIFY(writePicture(file, picture1x(), false));
    QVERIFY(writePicture(PictureBox::highResolutionFile(file), picture2x(), false));
    PictureBox box;
    box.resize(6, 4);
    give(box, file, false);
    paintAt(box, 1);
    QVERIFY(QFile::remove(PictureBox::highResolutionFile(file)));
    QCOMPARE(paintAt(box, 2).pixel(5, 5), OneX);

    // A new picture forgets what was read for the old one.
    QVERIFY(writePicture(PictureBox::highResolutionFile(file), picture2x(), false));
    give(box, file, false);
    QCOMPARE(paintAt(box, 2), picture2x());
}

// The sparse picture's file is read at the first paint, not when it is given:
// written only after that, it is still drawn.
void tst_PictureBox::sparseFileIsReadWhenFirstDrawn()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.tvsp"));
    PictureBox box;
    box.resize(6, 4);
    box.setSparsePicture(file);
    QVERIFY(writePicture(file, picture1x(), true));
    QCOMPARE(paintAt(box, 1).pixel(3, 2), OneX);
}

QTEST_MAIN(tst_PictureBox)
#include "tst_picturebox.moc"

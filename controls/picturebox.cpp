/*
 * Draws either a pixmap or a sparse picture at the contents' top-left corner, using a 2x drawing
 * on screens whose ratio is above 1. setPicture and setSparsePicture both reset the 2x state
 * through forgetHighResolution. The sparse picture itself is read on the first paint.
 * loadHighResolution tries the @2x file once per picture, and drawSparse then picks the 1x
 * drawing, the exact 2x one, or a rescaled image cached for a fractional ratio. pixmapKey_ ties
 * the 2x pixmap to the pixmap given to setPicture, so a pixmap set through QLabel directly is
 * drawn at 1x.
 */
#include "picturebox.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

// The ratio of the surface the pixels land on: the window's backing store,
// or the image a widget is rendered into.
qreal deviceRatio(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    // painter.device() is used only when the engine has no device of its own.
    const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return device->devicePixelRatio();
}

} // namespace

void PictureBox::setPicture(const QPixmap& picture, const QString& file)
{
    sparse_ = {};
    sparseUnread_ = false;
    setPixmap(picture);
    pixmapKey_ = pixmap().cacheKey();
    forgetHighResolution(file);
}

void PictureBox::setSparsePicture(const QString& file)
{
    sparse_ = {};
    sparseUnread_ = true;
    forgetHighResolution(file);
    update();
}

QString PictureBox::highResolutionFile(const QString& file)
{
    // "Maps/Europe" has no dot after the slash and gives "Maps/Europe@2x". A dot right after the
    // slash, as in "dir/.x", is not taken as an extension either: "dir/.x@2x".
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash + 1)
        return file + QStringLiteral("@2x");
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

void PictureBox::forgetHighResolution(const QString& file)
{
    file_ = file;
    triedHighResolution_ = false;
    sparse2x_ = {};
    pixmap2x_ = {};
    fractional_ = {};
}

bool PictureBox::loadHighResolution()
{
    // The file is tried once per picture. A failure is not retried until forgetHighResolution runs
    // again, and an empty file_ is never tried.
    if (!triedHighResolution_ && !file_.isEmpty()) {
        triedHighResolution_ = true;
        const QString file = highResolutionFile(file_);
        if (!sparse_.isNull()) {
            sparse2x_ = SparsePicture::load(file);
            // A 320 x 200 picture needs a 640 x 400 drawing exactly; any other size is dropped.
            if (sparse2x_.size() != sparse_.size() * 2)
                sparse2x_ = {};
        } else if (pixmap().cacheKey() == pixmapKey_ && !pixmap().isNull()) {
            pixmap2x_ = QPixmap(file);
            if (pixmap2x_.size() != pixmap().size() * 2)
                pixmap2x_ = {};
            // At ratio 2 the pixmap is drawn at the 1x picture's logical size.
            pixmap2x_.setDevicePixelRatio(2);
        }
    }
    if (!sparse_.isNull())
        return !sparse2x_.isNull();
    return !pixmap2x_.isNull() && pixmap().cacheKey() == pixmapKey_;
}

void PictureBox::drawSparse(QPainter& painter, const QPoint& topLeft)
{
    const qreal ratio = deviceRatio(painter);
    // At ratio 1, or without a usable 2x drawing, the 1x runs are drawn, and the painter scales
    // them to the screen.
    if (ratio <= 1 || !loadHighResolution()) {
        sparse_.draw(painter, topLeft);
        return;
    }
    if (ratio == 2) {
        // Each stored pixel on one device pixel.
        painter.save();
        painter.translate(topLeft);
        painter.scale(0.5, 0.5);
        sparse2x_.draw(painter, QPoint(0, 0));
        painter.restore();
        return;
    }
    // Runs scaled one by one would leave seams between the rows: the whole
    // picture is scaled once to the device's pixels and kept for this ratio.
    if (fractional_.isNull() || fractional_.devicePixelRatio() != ratio) {
        // At ratio 1.5 a 320 x 200 picture becomes a 480 x 300 image, which is rebuilt only when
        // the ratio changes.
        const QSize device = (QSizeF(sparse_.size()) * ratio).toSize();
        fractional_ = sparse2x_.toImage().scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fractional_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(topLeft, fractional_);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (sparseUnread_) {
        // The flag is cleared before the load, so a file that fails to load is not retried on each
        // paint. sparse_ then stays null and the pixmap path below is taken.
        sparseUnread_ = false;
        sparse_ = SparsePicture::load(file_);
    }
    if (!sparse_.isNull()) {
        QPainter painter(this);
        drawSparse(painter, contentsRect().topLeft());
        return;
    }
    const QPixmap picture = pixmap();
    if (picture.isNull()) {
        // With no pixmap, QLabel paints whatever else it holds, such as text.
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool highResolution = deviceRatio(painter) > 1 && loadHighResolution();
    painter.drawPixmap(contentsRect().topLeft(), highResolution ? pixmap2x_ : picture);
}

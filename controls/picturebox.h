#pragma once

#include "pixelfile.h"

#include <QImage>
#include <QLabel>

// A label that shows its picture at the top-left corner, in full colour even
// while its window is disabled: a classic window keeps its pictures as they
// are when another window makes it wait. The picture is a pixmap, or a sparse
// picture drawn straight from where it is stored, read from its file the
// first time the box is drawn: a box hidden before its first frame (the
// start screen when a file opens at start) never reads it.
//
// A picture given with the file it came from has a twice-as-large drawing
// beside that file, named as Qt names them (splash.tvsp, splash@2x.tvsp). On
// a screen whose device pixel ratio is above 1 the box draws that one instead,
// read the first time it is needed, so a box on a 100% screen never reads it.
// A 2x file that is missing, unreadable or not exactly twice the size is not
// used: the 1x picture is drawn scaled.
class PictureBox : public QLabel {
public:
    using QLabel::QLabel;

    void setPicture(const QPixmap& picture, const QString& file = {});
    void setSparsePicture(const QString& file);

    // "Maps/Europe.jpg" gives "Maps/Europe@2x.jpg".
    static QString highResolutionFile(const QString& file);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void forgetHighResolution(const QString& file);
    bool loadHighResolution();
    void drawSparse(QPainter& painter, const QPoint& topLeft);

    SparsePicture sparse_;
    bool sparseUnread_ = false; // sparse_ is still in file_
    QString file_;              // where the 1x picture came from
    qint64 pixmapKey_ = 0;      // the pixmap the 2x drawing belongs to
    bool triedHighResolution_ = false;
    SparsePicture sparse2x_;
    QPixmap pixmap2x_;
    QImage fractional_; // the 2x sparse picture at a ratio between the whole ones
};

#pragma once

#include "pixelfile.h"

#include <QLabel>

// A label that shows its picture at the top-left corner, in full colour even
// while its window is disabled: a classic window keeps its pictures as they
// are when another window makes it wait. The picture is a pixmap, or a sparse
// picture drawn straight from where it is stored.
class PictureBox : public QLabel {
public:
    using QLabel::QLabel;

    void setSparsePicture(const SparsePicture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SparsePicture sparse_;
};

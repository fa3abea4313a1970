#pragma once

#include <QLabel>

// A label that shows its picture at the top-left corner, in full colour even
// while its window is disabled: a classic window keeps its pictures as they
// are when another window makes it wait.
class PictureBox : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

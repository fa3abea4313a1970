#pragma once

#include <QTimer>
#include <QWidget>

// A classic vertical up-down control: two small raised buttons with arrows,
// 17 x 17 pixels. Change() fires on every change of the value, whether the
// user pressed an arrow or the program called setValue(); it does not fire
// when the value set equals the current one. The arrows stop at the ends of
// the range instead of wrapping.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int SideLength = 17;

    explicit SpinButton(QWidget* parent = nullptr);

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setRange(int minimum, int maximum);
    int step() const { return step_; }
    void setStep(int step);

    int value() const { return value_; }
    // A value outside the range is refused: returns false, the value stays.
    bool setValue(int value);

    // One press of the up (+1) or down (-1) arrow, as the user makes it.
    void stepBy(int direction);

    QSize sizeHint() const override { return {SideLength, SideLength}; }

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    QRect arrowRect(Arrow arrow) const;
    Arrow arrowAt(const QPoint& pos) const;
    void paintArrowButton(QPainter& painter, Arrow arrow) const;
    void repeatStep();
    void stopRepeat();

    int min_ = 0;
    int max_ = 10;
    int step_ = 1;
    int value_ = 0;
    Arrow held_ = Arrow::None;   // arrow under a pressed mouse button
    bool pointerOnHeld_ = false; // the held arrow repeats only while the pointer is on it
    QTimer repeat_;
};

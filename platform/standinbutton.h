#pragma once

#include <QPushButton>

// A plain push button in place of the self-drawn button control until that
// control is ready: the windows use only its geometry, caption, font and
// Click().
class StandInButton : public QPushButton {
    Q_OBJECT
public:
    explicit StandInButton(QWidget* parent = nullptr);

signals:
    void Click();
};

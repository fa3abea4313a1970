#pragma once

#include <QGroupBox>

// A group box drawn as a classic Windows frame: a grooved border with the
// caption sitting on its top edge. Qt's own styles put the caption above the
// border, where it collides with controls placed for the classic look.
class ClassicFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit ClassicFrame(const QString& title, QWidget* parent = nullptr);
};

#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// The program's message boxes, behind an interface so that tests record the
// messages instead of waiting on a modal dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Information icon, one OK button, the program's title.
    virtual void information(QWidget* parent, const QString& text) = 0;
    // Yes and No buttons with No as the default; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

// The real, modal boxes.
class QtMessageBox : public MessageBoxes {
public:
    void information(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;

    // The box as information() or question() shows it, not yet shown.
    static std::unique_ptr<QMessageBox> makeBox(QWidget* parent, const QString& text, bool question);
};

inline const QString MessageTitle = QStringLiteral("Torvane");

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
    // The same with the warning icon, for an operation that failed.
    virtual void warning(QWidget* parent, const QString& text) = 0;
    // Yes and No buttons with No as the default; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

// The real, modal boxes.
class QtMessageBox : public MessageBoxes {
public:
    enum class Kind { Information, Warning, Question };

    void information(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;

    // The box as information(), warning() or question() shows it, not yet shown.
    static std::unique_ptr<QMessageBox> makeBox(QWidget* parent, const QString& text, Kind kind);
};

inline const QString MessageTitle = QStringLiteral("Torvane");

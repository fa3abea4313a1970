#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The platform's dialog for choosing a file to open, behind an interface so
// that tests answer it instead of a person.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Asks for one existing file, starting in folder (empty: where the
    // platform likes). Filters read like "Game executable (*.exe)", the first
    // chosen at the start. Returns the file's path, or an empty string when the
    // user cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QStringList& filters) = 0;
};

// The real, modal dialog: the desktop's own where Qt has one. It leaves none
// of Qt's own dialog settings behind.
class QtFileDialog : public FileDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QStringList& filters) override;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QGroupBox;
class PictureBox;
class QLabel;
class QPlainTextEdit;

// The credits window: the program's name and version, the version history,
// the author and thanks lines and the makers' logo, which opens the makers'
// web site (readMakersAddress) when clicked.
//
// It is a top-level window whose Qt parent is the main window, so that the
// desktop treats it as the main window's own (on Windows: owned by it, kept
// above it, no taskbar button of its own). The main window disables itself
// while this window is open; a disabled parent disables its child windows
// too, so whoever disables the main window enables this one again afterwards
// (a window, unlike a child control, can be enabled under a disabled parent).
// Closing it enables the main window again and deletes the window; the main
// window creates a new one each time, so create it with new.
class frmCredits : public QWidget {
    Q_OBJECT

public:
    // `mainWindow` owns the window and is enabled again on closing; it may be
    // null, which makes a window of its own.
    explicit frmCredits(QWidget* mainWindow = nullptr);
    ~frmCredits() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPicture();
    void createLabels();
    void createHistory();
    void setUpWindow();
    void openMakersSite();
    void enableMainWindow();

    QPointer<QWidget> mainWindow_;
    PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label16 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};

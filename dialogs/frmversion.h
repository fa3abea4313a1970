#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class Button_XP;

// The version chooser the main window opens when a dropped file holds a
// table that does not fit. A top-level tool window with no Qt parent, created
// once and then only hidden and shown, so it keeps its choice between
// showings. "Accept" brings the main window back; the close box ends the
// program.
class frmVersion : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 190;
    static constexpr int ClientHeight = 146;

    // endProgram is called when the window is closed; empty: leave the event loop.
    explicit frmVersion(QWidget* mainWindow, std::function<void()> endProgram = {});

    QLineEdit* txt() const { return txt_; }
    Button_XP* cmd_Accept() const { return accept_; }
    // Option1 to Option8.
    QRadioButton* Option(int number) const { return options_.at(std::size_t(number - 1)); }

    // The chosen option as an index into GameVersions; nothing when none is.
    std::optional<int> chosenVersion() const;
    void chooseVersion(int version);
    void clearChoice();

signals:
    // After "Accept" has shown the main window and hidden this one, with the
    // version then chosen.
    void Accepted(std::optional<int> version);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createOptions();
    void cmd_Accept_Click();

    QWidget* mainWindow_;
    std::function<void()> endProgram_;
    QButtonGroup* group_ = nullptr;
    QLineEdit* txt_ = nullptr;
    Button_XP* accept_ = nullptr;
    std::array<QRadioButton*, 8> options_{};
};

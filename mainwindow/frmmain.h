#pragma once

#include "baza.h"
#include "lockretry.h"
#include "picturebox.h"
#include "previewpictures.h"
#include "slottable.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DropPicture;
class FileDialogs;
class MessageBoxes;
class SpinButton;
class Button_XP;
enum class StoredButton;
class frmVersion;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMimeData;

// What the main window needs from its surroundings, replaceable in tests.
struct frmMainSeams {
    QString programFolder;              // empty: the folder of the executable
    MessageBoxes* messages = nullptr;   // null: real modal message boxes
    std::function<void()> endProgram;   // empty: leave the event loop
    FileDialogs* fileDialogs = nullptr; // null: the platform's file dialog
    // How long an open or a save keeps trying a file that another program
    // keeps locked before it says so.
    std::chrono::milliseconds lockPatience{2000};
};

// The start-up window: the drop target, the slot list, the 20 value fields
// with their spin buttons, the preview picture, saving and the menus. It owns
// the one slot record for the whole run.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 990;
    // The preview's place before its first picture, and while it names a missing one.
    static constexpr int PreviewWidthTwips = 4695, PreviewHeightTwips = 5055;
    static constexpr int ClientHeight = 382;

    explicit frmMain(frmMainSeams seams = {});
    ~frmMain() override;

    // The files named on the command line, loaded once the event loop runs,
    // as a drop of them would be. None: nothing happens.
    void openAtStart(const QStringList& paths);
    // The same, the files as the system named them.
    void openAtStart(const std::vector<std::filesystem::path>& paths);

    DropPicture* Picture1() const { return picture1_; }
    SlotList* List1() const { return list1_; }
    QLineEdit* txt(int index) const { return txt_.at(std::size_t(index)); }
    SpinButton* UpDown(int index) const { return upDown_.at(std::size_t(index)); }
    QLineEdit* Lokalizacja() const { return lokalizacja_; }
    QLabel* Label18() const { return label18_; }
    // The game version whose table the editor shows; hidden until a file is loaded.
    QLabel* versionLabel() const { return versionLabel_; }
    QLabel* Image1() const { return image1_; }
    Button_XP* Zapisz() const { return zapisz_; }
    Button_XP* Cmd_Orginal() const { return cmdOrginal_; }
    // Created on its first showing; null before.
    frmVersion* versionWindow() const { return version_.get(); }
    QWidget* creditsWindow() const { return credits_; }

    const Baza& baza() const { return baza_; }
    bool Filling() const { return filling_; }
    const PreviewPictures& previewPictures() const { return pictures_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Layout and start-up (frmmain.cpp).
    void createMenus();
    void openMenuFromKeyboard();
    void createControls(QWidget* client);
    void createSlotRows(QWidget* client);
    QLabel* createLegend(QGroupBox* frame);
    void setFocusOrder();
    void Form_Load();
    void setCovered(bool covered);

    // Loading (frmmain_load.cpp).
    void Picture1_Drop(const std::filesystem::path& file);
    // explainFailure: a file that cannot be read gets a message naming it and
    // the reason; a drop stays quiet.
    void openPaths(const std::vector<std::filesystem::path>& paths, bool explainFailure);
    // `at`: where the table is read; by default where what the file holds says.
    void openExecutable(const std::filesystem::path& path, bool explainFailure, const LoadAt& at = {});
    void explainOpenFailure(const std::filesystem::path& path, const blockfile::Failure& failure);
    blockfile::Failure loadExecutable(const std::filesystem::path& path, const LoadAt& at);
    void FillFields();
    void showWrongVersion(const QString& shownPath);
    void cmd_LoadNewExe_Click();
    void cmdOpenExe_Click();
    void createVersionLabel(QWidget* client);
    void showVersionInForce();
    void versionAccepted(std::optional<int> version);
    void explainNoTableAt(const std::vector<int>& versions);

    // Editing (frmmain_edit.cpp).
    void followTable();
    void UpDown_Change(int index);
    QString fieldText(int index) const;
    void ShowSlot(short Index);
    void showPreview(int texture);
    static QString previewName(int texture);
    bool txt_KeyPress(int index, const QKeyEvent* event) const;

    // Saving and the other commands (frmmain_file.cpp).
    void Save();
    void startSave(const OnDisk& expected, bool asked);
    void trySave(const OnDisk& expected, bool asked);
    void Cmd_Orginal_Click();
    void cmdEnd_Click();
    void cmdCredits_Click();

    Baza baza_;
    SlotTable table_{baza_};
    bool filling_ = false;
    PreviewPictures pictures_;
    // The texture whose preview Image1 shows once the editor is uncovered,
    // while it has not been read yet.
    std::optional<int> pendingPreview_;
    std::unique_ptr<MessageBoxes> ownMessages_;
    MessageBoxes* messages_ = nullptr;
    std::unique_ptr<FileDialogs> ownFileDialogs_;
    FileDialogs* fileDialogs_ = nullptr;
    std::function<void()> endProgram_;
    // A later open takes the place of one waiting for a lock; a load that
    // replaces the record drops a save still waiting.
    LockRetry openRetry_;
    LockRetry saveRetry_;

    DropPicture* picture1_ = nullptr;
    SlotList* list1_ = nullptr;
    QLineEdit* lokalizacja_ = nullptr;
    // The path read from the settings at start, as stored; the box shows it
    // escaped.
    QString storedLokalizacja_;
    QLabel* label18_ = nullptr;
    QLabel* legend_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    // The version chosen in the chooser whose table position is in force;
    // nothing until one is.
    std::optional<int> versionInForce_;
    // The version last accepted in the chooser: in force once its file opens.
    std::optional<int> versionAccepted_;
    // The file the version chooser is open for, and the known places (zero-
    // based) at which it holds a table Torvane can edit: Accept opens it only
    // at one of them.
    struct ChooserFile {
        std::filesystem::path path;
        std::vector<std::uint64_t> fitting;
    };
    std::optional<ChooserFile> chooserFile_;
    PictureBox* image1_ = nullptr;
    Button_XP* zapisz_ = nullptr;
    Button_XP* cmdOrginal_ = nullptr;
    std::array<QLineEdit*, 20> txt_{};
    std::array<SpinButton*, 20> upDown_{};
    // The focus policy each editor control has while the drop target is away.
    QHash<QWidget*, Qt::FocusPolicy> editorFocus_;

    std::unique_ptr<frmVersion> version_;
    QPointer<QWidget> credits_;
};

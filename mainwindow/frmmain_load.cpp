#include "frmmain.h"

#include "droppicture.h"
#include "failuretext.h"
#include "filedialog.h"
#include "frmversion.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "shownname.h"
#include "spinbutton.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

// The drop is answered first and the file loaded from the event loop: a
// message box opened inside the drop would hold the dragging program (a file
// manager) stuck until it closed.
void frmMain::Picture1_Drop(const QString& file)
{
    const QStringList files = file.isEmpty() ? QStringList() : QStringList{file};
    QMetaObject::invokeMethod(
        this, [this, files] { openFiles(files); }, Qt::QueuedConnection);
}

// The rest of the window takes drops like the drop target, so that a file
// dropped on the editor loads too.
void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    DropPicture::acceptDrag(event);
}

void frmMain::dragMoveEvent(QDragMoveEvent* event)
{
    DropPicture::acceptDrag(event);
}

void frmMain::dropEvent(QDropEvent* event)
{
    Picture1_Drop(DropPicture::takeDrop(event));
}

void frmMain::openAtStart(const QStringList& paths)
{
    std::vector<std::filesystem::path> files;
    for (const QString& path : paths)
        files.push_back(nativePath(path));
    openAtStart(files);
}

// Relative paths count from the current folder at start, as a shell means them.
void frmMain::openAtStart(const std::vector<std::filesystem::path>& paths)
{
    if (paths.empty())
        return;
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& path : paths) {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(path, error);
        files.push_back(path.empty() || error ? path : absolute.lexically_normal());
    }
    // A file named on the command line was chosen as deliberately as one
    // from the file dialog ("Open with" in a file manager): it gets an answer.
    QMetaObject::invokeMethod(
        this, [this, files] { openPaths(files, true); }, Qt::QueuedConnection);
}

// A drop loads through here.
void frmMain::openFiles(const QStringList& paths, bool explainFailure)
{
    std::vector<std::filesystem::path> files;
    for (const QString& path : paths)
        files.push_back(nativePath(QDir::toNativeSeparators(path)));
    openPaths(files, explainFailure);
}

void frmMain::openPaths(const std::vector<std::filesystem::path>& paths, bool explainFailure)
{
    if (paths.size() != 1) {
        messages_->information(this, tr("Emphasize 1 File "));
        return;
    }
    openExecutable(paths.front(), explainFailure);
}

// A file another program keeps locked is tried again from the event loop, so
// that the window keeps answering, until the patience runs out; a later open
// takes the place of one still waiting.
void frmMain::openExecutable(const std::filesystem::path& path, bool explainFailure)
{
    tryOpen(path, explainFailure, LockClock::now() + lockPatience_, ++openGeneration_);
}

void frmMain::tryOpen(const std::filesystem::path& path, bool explainFailure, LockClock::time_point giveUp,
                      int generation)
{
    if (generation != openGeneration_)
        return;
    const blockfile::Failure failure = loadExecutable(path);
    if (failure.reason == blockfile::Reason::Locked && LockClock::now() < giveUp) {
        QTimer::singleShot(LockRetryInterval, this, [this, path, explainFailure, giveUp, generation] {
            tryOpen(path, explainFailure, giveUp, generation);
        });
        return;
    }
    if (failure && explainFailure)
        explainOpenFailure(path, failure);
}

void frmMain::explainOpenFailure(const std::filesystem::path& path, const blockfile::Failure& failure)
{
    messages_->information(this, tr("Could not open %1:\n%2").arg(shownName(pathText(path)), failureText(failure)));
}

// A file that cannot be read leaves everything as it was, without a message:
// the caller decides whether to say so.
blockfile::Failure frmMain::loadExecutable(const std::filesystem::path& path)
{
    if (const blockfile::Failure failure = baza_.Load(path, blockfile::TryOnce))
        return failure;
    // A save still waiting for the lock of the file shown before is dropped.
    ++fileGeneration_;
    saveWaiting_ = false;
    list1_->clear();
    for (int i = 0; i < SlotCount; ++i)
        list1_->addItem(QString::fromStdString(listLine(i, baza_.slot(i))));
    lokalizacja_->setText(shownName(QDir::toNativeSeparators(pathText(path))));
    setCovered(false);
    FillFields();
    return {};
}

// Fields, then spin buttons, from the record. The spin buttons take 0 to 10,
// so the fill stops at the first slot of another version's table; Filling
// then stays set until a later fill completes.
void frmMain::FillFields()
{
    filling_ = true;
    fieldsShowRecord_ = true;
    for (int i = 0; i < SlotCount; ++i)
        txt(i)->setText(QString::number(baza_.slot(i)));
    const std::optional<int> foreign = firstForeignSlot(baza_.bytes());
    for (int i = 0; i < foreign.value_or(SlotCount); ++i)
        UpDown(i)->setValue(baza_.slot(i));
    if (foreign) {
        showWrongVersion();
        return;
    }
    filling_ = false;
}

void frmMain::showWrongVersion()
{
    messages_->information(this, lokalizacja_->text() + u'\t' + tr("CHOOSE THE CORRECT VERSION"));
    setCovered(true);
    if (!version_)
        version_ = std::make_unique<frmVersion>(this, endProgram_);
    version_->show();
    hide();
}

void frmMain::cmd_LoadNewExe_Click()
{
    setCovered(true);
}

// Starts in the folder of the executable shown, when there is one; the
// setting it came from is only read, never written.
void frmMain::cmdOpenExe_Click()
{
    const QFileInfo shown(baza_.Loaded() ? pathText(baza_.Path()) : QDir::fromNativeSeparators(lokalizacja_->text()));
    const QString folder = shown.isAbsolute() && shown.dir().exists() ? shown.absolutePath() : QString();
    const QString file = fileDialogs_->openFile(this, tr("Open Exe"), folder,
                                                {tr("Game executable (*.exe)"), tr("All files (*)")});
    if (file.isEmpty())
        return;
    // A drop that cannot be read is ignored quietly; a file the user picked in
    // the dialog gets an answer.
    openExecutable(nativePath(QDir::toNativeSeparators(file)), true);
}

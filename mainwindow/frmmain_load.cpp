#include "frmmain.h"

#include "droppicture.h"
#include "failuretext.h"
#include "filedialog.h"
#include "frmversion.h"
#include "gameversion.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "shownname.h"
#include "spinbutton.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

QString captionsOf(const std::vector<int>& versions)
{
    // A caption breaks only between versions, never inside "1.0.2 (NonDvd)".
    QStringList captions;
    for (const int index : versions) {
        const std::string_view caption = GameVersions.at(std::size_t(index)).caption;
        captions.append(QString::fromUtf8(caption.data(), qsizetype(caption.size())).replace(u' ', QChar::Nbsp));
    }
    return captions.join(QStringLiteral(", "));
}

} // namespace

// The drop is answered first and the file loaded from the event loop: a
// message box opened inside the drop would hold the dragging program (a file
// manager) stuck until it closed.
void frmMain::Picture1_Drop(const std::filesystem::path& file)
{
    std::vector<std::filesystem::path> files;
    if (!file.empty())
        files.push_back(file);
    QMetaObject::invokeMethod(
        this, [this, files] { openPaths(files, false); }, Qt::QueuedConnection);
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
    table_.recordReplaced();
    lokalizacja_->setText(shownName(QDir::toNativeSeparators(pathText(path))));
    showVersionInForce();
    setCovered(false);
    FillFields();
    return {};
}

// Below the legend, clear of the slot rows and the preview; several lines
// when the words need them.
void frmMain::createVersionLabel(QWidget* client)
{
    versionLabel_ = new QLabel(client);
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));
    versionLabel_->setGeometry(twipsRect(8040, 3360, 1935, 1800));
    versionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    versionLabel_->setWordWrap(true);
    versionLabel_->setAttribute(Qt::WA_TranslucentBackground);
    versionLabel_->setVisible(false);
}

// The version chosen, when its table is the one the record holds; otherwise
// every version that keeps its table where the record's was read.
void frmMain::showVersionInForce()
{
    std::vector<int> versions;
    if (versionInForce_ && GameVersions.at(std::size_t(*versionInForce_)).tablePosition == baza_.LoadedPosition())
        versions.push_back(*versionInForce_);
    else
        versions = gameVersionsAt(baza_.LoadedPosition());
    versionLabel_->setText(tr("Game version: %1").arg(captionsOf(versions)));
    versionLabel_->setVisible(true);
}

// Fields, then spin buttons, from the record. The spin buttons take 0 to 10,
// so the fill stops at the first slot of another version's table; Filling
// then stays set until a later fill completes.
void frmMain::FillFields()
{
    filling_ = true;
    for (int i = 0; i < SlotCount; ++i)
        txt(i)->setText(fieldText(i));
    const std::optional<int> foreign = firstForeignSlot(baza_.bytes());
    for (int i = 0; i < foreign.value_or(SlotCount); ++i)
        UpDown(i)->setValue(baza_.slot(i));
    if (foreign) {
        showWrongVersion();
        return;
    }
    filling_ = false;
}

// The versions whose own table position holds a table that fits are named;
// one alone is chosen in the chooser, several leave it without a choice.
void frmMain::showWrongVersion()
{
    const std::vector<int>& found = baza_.FoundVersions();
    QString message = lokalizacja_->text() + u'\t' + tr("CHOOSE THE CORRECT VERSION");
    if (found.size() == 1)
        message += QStringLiteral("\n\n")
                   + tr("Torvane found the table of version %1 in this file. It is chosen for you in the "
                        "version window: press Accept to open the file as that version.")
                         .arg(captionsOf(found));
    else if (found.size() > 1)
        message += QStringLiteral("\n\n")
                   + tr("This file holds a table Torvane can edit where each of these versions keeps it: %1. "
                        "Choose the right version in the version window and press Accept.")
                         .arg(captionsOf(found));
    messages_->information(this, message);
    setCovered(true);
    if (!version_) {
        version_ = std::make_unique<frmVersion>(this, endProgram_);
        connect(version_.get(), &frmVersion::Accepted, this, &frmMain::versionAccepted);
    }
    if (found.size() == 1)
        version_->chooseVersion(found.front());
    else if (found.size() > 1)
        version_->clearChoice();
    version_->show();
    hide();
}

// A version whose table position is known takes effect at once: the file
// that failed opens again at that position, and the position stays in force
// for Save and every later load. No choice leaves things as they were.
void frmMain::versionAccepted(std::optional<int> version)
{
    if (!version)
        return;
    const GameVersion& chosen = GameVersions.at(std::size_t(*version));
    const QString caption = captionsOf({chosen.index});
    if (!chosen.knowsTable()) {
        messages_->information(this, tr("Torvane does not know where version %1 keeps its map texture table, "
                                        "so it cannot open files of that version.")
                                         .arg(caption));
        return;
    }
    baza_.setTablePosition(chosen.tablePosition);
    versionInForce_ = chosen.index;
    openExecutable(baza_.Path(), true);
}

void frmMain::cmd_LoadNewExe_Click()
{
    setCovered(true);
}

// Starts in the folder of the executable shown, when there is one; the
// setting it came from is only read, never written.
void frmMain::cmdOpenExe_Click()
{
    const QFileInfo shown(baza_.Loaded() ? pathText(baza_.Path()) : QDir::fromNativeSeparators(storedLokalizacja_));
    const QString folder = shown.isAbsolute() && shown.dir().exists() ? shown.absolutePath() : QString();
    const QString file = fileDialogs_->openFile(this, tr("Open Exe"), folder,
                                                {tr("Game executable (*.exe)"), tr("All files (*)")});
    if (file.isEmpty())
        return;
    // A drop that cannot be read is ignored quietly; a file the user picked in
    // the dialog gets an answer.
    openExecutable(nativePath(QDir::toNativeSeparators(file)), true);
}

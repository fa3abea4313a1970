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

#include <algorithm>
#include <utility>

namespace {

// The versions' captions, each kept on one line; versions that share their
// table's place are one choice: "1.0.2 or 1.0.3 (NonDvd)".
QString versionCaptions(const std::vector<int>& versions)
{
    const auto text = [](int index) {
        const std::string_view caption = GameVersions.at(std::size_t(index)).caption;
        return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    };
    QStringList groups;
    for (std::size_t i = 0; i < versions.size();) {
        const std::uint64_t position = GameVersions.at(std::size_t(versions[i])).tablePosition;
        std::size_t end = i + 1;
        while (end < versions.size() && position != 0
               && GameVersions.at(std::size_t(versions[end])).tablePosition == position)
            ++end;
        // The part the group shares, " (NonDvd)", is said once, after the last.
        const QString last = text(versions[end - 1]);
        const qsizetype mark = last.indexOf(QStringLiteral(" ("));
        const QString suffix = mark < 0 ? QString() : last.mid(mark);
        QString group = QString(last).replace(u' ', QChar::Nbsp);
        for (std::size_t k = end - 1; k-- > i;) {
            QString earlier = text(versions[k]);
            if (!suffix.isEmpty() && earlier.endsWith(suffix))
                earlier.chop(suffix.size());
            group = frmMain::tr("%1 or %2").arg(earlier.replace(u' ', QChar::Nbsp), group);
        }
        groups.append(group);
        i = end;
    }
    return groups.join(QStringLiteral(", "));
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

// A file another program keeps locked is tried again while the patience
// lasts; a later open takes the place of one still waiting.
void frmMain::openExecutable(const std::filesystem::path& path, bool explainFailure, const LoadAt& at)
{
    openRetry_.start([this, path, explainFailure, at] {
        const blockfile::Failure failure = loadExecutable(path, at);
        if (failure.reason == blockfile::Reason::Locked && openRetry_.tryAgainLater())
            return;
        if (failure && explainFailure)
            explainOpenFailure(path, failure);
    });
}

void frmMain::explainOpenFailure(const std::filesystem::path& path, const blockfile::Failure& failure)
{
    messages_->information(this, tr("Could not open %1:\n%2").arg(shownName(pathText(path)), failureText(failure)));
}

// A file that cannot be read leaves everything as it was, without a message:
// the caller decides whether to say so. A file whose table stands at another
// known place than the one in force, or at several, is not opened: the user
// chooses its version first.
blockfile::Failure frmMain::loadExecutable(const std::filesystem::path& path, const LoadAt& at)
{
    const FileSession::Loaded loaded = baza_.Load(path, at, blockfile::TryOnce);
    if (loaded.failure)
        return loaded.failure;
    if (!loaded.opened) {
        if (at.named) {
            // The file changed since the chooser was opened for it: no table
            // to edit at the place chosen any more. No second chooser.
            chooserFile_.reset();
            explainNoTableAt(versionsAtOffsets({*at.named}));
            return {};
        }
        chooserFile_ = ChooserFile{path, loaded.fitting};
        showWrongVersion(shownName(QDir::toNativeSeparators(pathText(path))));
        return {};
    }
    chooserFile_ = ChooserFile{path, loaded.fitting};
    if (at.named)
        versionInForce_ = versionAccepted_;
    // A save still waiting for the lock of the file shown before is dropped.
    saveRetry_.cancel();
    lokalizacja_->setText(shownName(QDir::toNativeSeparators(pathText(path))));
    showVersionInForce();
    setCovered(false);
    // The list, fields and spin buttons follow the new table (FillFields).
    table_.recordReplaced();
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
    const std::uint64_t position = baza_.TableOffset() + 1;
    if (versionInForce_ && GameVersions.at(std::size_t(*versionInForce_)).tablePosition == position)
        versions.push_back(*versionInForce_);
    else
        versions = gameVersionsAt(position);
    versionLabel_->setText(tr("Game version: %1").arg(versionCaptions(versions)));
    // Showing a child posts it a repaint for the next turn of the event loop;
    // when a file opens at start that turn comes after the window's first
    // frame, which already holds the label, and would paint it a second
    // time. Asked for at once, the repaint joins a frame still to come.
    versionLabel_->setVisible(true);
    QCoreApplication::removePostedEvents(versionLabel_, QEvent::UpdateLater);
    versionLabel_->update();
}

// Fields, then spin buttons, from the table, whenever it takes a new record.
// A spin button takes 0 to 10 and refuses any other value, so the fill stops
// at the first slot of another version's table; Filling then stays set until
// a later fill completes.
void frmMain::FillFields()
{
    filling_ = true;
    for (int i = 0; i < SlotCount; ++i)
        txt(i)->setText(fieldText(i));
    for (int i = 0; i < SlotCount; ++i) {
        if (!UpDown(i)->setValue(table_.value(i).value_or(0))) {
            showWrongVersion(lokalizacja_->text());
            return;
        }
    }
    filling_ = false;
}

// The versions whose own place holds a table that fits are named: the one
// place's versions are chosen in the chooser (the first of a shared place),
// several places leave it without a choice; for a file that fits none the
// chooser keeps what the user chose last.
void frmMain::showWrongVersion(const QString& shownPath)
{
    const std::vector<std::uint64_t> fitting = chooserFile_ ? chooserFile_->fitting : std::vector<std::uint64_t>{};
    const std::vector<int> found = versionsAtOffsets(fitting);
    QString message = shownPath + u'\t' + tr("CHOOSE THE CORRECT VERSION");
    if (fitting.size() == 1)
        message += QStringLiteral("\n\n")
                   + tr("Torvane found the table of version %1 in this file. It is chosen for you in the "
                        "version window: press Accept to open the file as that version.")
                         .arg(versionCaptions(found));
    else if (fitting.size() > 1)
        message += QStringLiteral("\n\n")
                   + tr("This file holds a table Torvane can edit where each of these versions keeps it: %1. "
                        "Choose the right version in the version window and press Accept.")
                         .arg(versionCaptions(found));
    messages_->information(this, message);
    setCovered(true);
    if (!version_) {
        version_ = std::make_unique<frmVersion>(this, endProgram_);
        connect(version_.get(), &frmVersion::Accepted, this, &frmMain::versionAccepted);
    }
    if (fitting.size() == 1)
        version_->chooseVersion(found.front());
    else if (fitting.size() > 1)
        version_->clearChoice();
    version_->show();
    hide();
}

// Accept opens the file the chooser was opened for at the chosen version's
// place, when that place holds a table Torvane can edit; from then on that
// place is in force. Any other answer leaves the main window at its drop
// target, with nothing read and the place in force as it was.
void frmMain::versionAccepted(std::optional<int> version)
{
    const std::optional<ChooserFile> file = std::exchange(chooserFile_, std::nullopt);
    if (!version || !file)
        return;
    const GameVersion& chosen = GameVersions.at(std::size_t(*version));
    const QString caption = versionCaptions({chosen.index});
    if (!chosen.knowsTable()) {
        messages_->information(this, tr("Torvane does not know where version %1 keeps its map texture table, "
                                        "so it cannot open files of that version.")
                                         .arg(caption));
        return;
    }
    const std::uint64_t offset = chosen.tablePosition - 1;
    if (std::ranges::count(file->fitting, offset) == 0) {
        explainNoTableAt({chosen.index});
        return;
    }
    versionAccepted_ = chosen.index;
    openExecutable(file->path, true, LoadAt{offset, true});
}

void frmMain::explainNoTableAt(const std::vector<int>& versions)
{
    messages_->information(this,
                           tr("There is no map texture table Torvane can edit where version %1 keeps it in this file.")
                               .arg(versionCaptions(versions)));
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

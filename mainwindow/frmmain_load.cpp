#include "frmmain.h"

#include "droppicture.h"
#include "filedialog.h"
#include "frmversion.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "spinbutton.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>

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

// Relative paths count from the current folder at start, as a shell means them.
void frmMain::openAtStart(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QStringList files;
    for (const QString& path : paths)
        files.append(path.isEmpty() ? path : QFileInfo(path).absoluteFilePath());
    // A file named on the command line was chosen as deliberately as one
    // from the file dialog ("Open with" in a file manager): it gets an answer.
    QMetaObject::invokeMethod(
        this, [this, files] { openFiles(files, true); }, Qt::QueuedConnection);
}

// A drop and the command line load through here.
void frmMain::openFiles(const QStringList& paths, bool explainFailure)
{
    if (paths.size() != 1) {
        messages_->information(this, tr("Emphasize 1 File "));
        return;
    }
    const QString path = QDir::toNativeSeparators(paths.front());
    if (!loadExecutable(path) && explainFailure)
        explainOpenFailure(path);
}

void frmMain::explainOpenFailure(const QString& path)
{
    messages_->information(this, tr("Could not open %1:\n%2").arg(path, lastFailure()));
}

// The record's fixed phrases are translated; the system's own words, where no
// phrase fits, are shown as the system gave them.
QString frmMain::lastFailure() const
{
    const std::string& reason = baza_.LastError();
    if (reason.empty())
        return {};
    return QCoreApplication::translate("blockfile::reason", reason.c_str());
}

// A file that cannot be read leaves everything as it was, without a message:
// the caller decides whether to say so.
bool frmMain::loadExecutable(const QString& path)
{
    if (!baza_.Wczytaj(std::filesystem::path(path.toStdU16String())))
        return false;
    table_.recordReplaced();
    lokalizacja_->setText(path);
    setCovered(false);
    FillFields();
    return true;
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
    const QFileInfo shown(QDir::fromNativeSeparators(lokalizacja_->text()));
    const QString folder = shown.isAbsolute() && shown.dir().exists() ? shown.absolutePath() : QString();
    const QString file = fileDialogs_->openFile(this, tr("Open Exe"), folder,
                                                {tr("Game executable (*.exe)"), tr("All files (*)")});
    if (file.isEmpty())
        return;
    // A drop that cannot be read is ignored quietly; a file the user picked in
    // the dialog gets an answer.
    const QString path = QDir::toNativeSeparators(file);
    if (!loadExecutable(path))
        explainOpenFailure(path);
}

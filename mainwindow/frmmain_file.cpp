#include "frmmain.h"

#include "failuretext.h"
#include "frmcredits.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "shownname.h"
#include "windowenabling.h"

#include <QDir>


void frmMain::Save()
{
    if (!baza_.Loaded()) {
        messages_->information(this, tr("No executable is loaded, so there is nothing to save.\n"
                                        "Drag the game executable onto the Torvane window, or "
                                        "choose Menu, Open Exe..., to load it."));
        return;
    }
    // A save already waiting for the file's lock takes this click too: it
    // writes the record as it is when the lock comes free.
    if (saveRetry_.waiting())
        return;
    // Written only over the table the user saw: the one loaded or last saved.
    startSave(baza_.session().seen(), false);
}

void frmMain::startSave(const OnDisk& expected, bool asked)
{
    saveRetry_.start([this, expected, asked] { trySave(expected, asked); });
}

// One attempt under the file's exclusive lock, taken without waiting; while
// another program holds the lock saveRetry_ makes it again.
void frmMain::trySave(const OnDisk& expected, bool asked)
{
    // The file last loaded, as the record keeps it; the path box shows the same.
    const std::filesystem::path& file = baza_.Path();
    const QString path = shownName(QDir::toNativeSeparators(pathText(file)));
    const FileSession::Saved saved = baza_.Save(file, expected, blockfile::TryOnce);
    if (saved.failure.reason == blockfile::Reason::Locked && saveRetry_.tryAgainLater())
        return;
    if (saved.changed) {
        // The user agreed to overwrite the file that was asked about; another
        // file moved to the path since is not that file.
        if (asked && !saved.changed->stamp.sameFileAs(expected.stamp)) {
            messages_->warning(this,
                               tr("Could not save %1:\n%2").arg(path, failureText({blockfile::Reason::Replaced})));
            return;
        }
        // Nothing was written. Yes overwrites the table as it is now, and
        // only that: a further change is asked about again.
        const int run = saveRetry_.runs();
        if (!messages_->question(this, tr("%1\n\nThis file has changed on disk since it was loaded. "
                                          "Overwrite its map texture table anyway?")
                                           .arg(path)))
            return;
        if (saveRetry_.runs() == run) // no other file was loaded meanwhile
            startSave(*saved.changed, true);
        return;
    }
    if (saved.failure) {
        messages_->warning(this, tr("Could not save %1:\n%2").arg(path, failureText(saved.failure)));
        return;
    }
    messages_->information(this, tr("Save Successfully"));
}

// Factory values into the record; the window follows the table. The file
// changes only at the next Save; before any load that Save still writes nothing.
void frmMain::Cmd_Orginal_Click()
{
    table_.setFactoryValues();
}

void frmMain::cmdEnd_Click()
{
    endProgram_();
}

// A new credits window each time; it enables this window again when it closes.
void frmMain::cmdCredits_Click()
{
    auto* credits = new frmCredits(this);
    credits_ = credits;
    credits->show();
    setWindowEnabled(this, false);
    // Disabling this window disabled its child window too.
    credits->setEnabled(true);
}

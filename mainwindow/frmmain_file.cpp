#include "frmmain.h"

#include "failuretext.h"
#include "frmcredits.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "shownname.h"
#include "windowenabling.h"

#include <QDir>
#include <QTimer>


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
    if (saveWaiting_)
        return;
    // Written only over the table the user saw: the one loaded or last saved.
    trySave(baza_.session().seen(), false, LockClock::now() + lockPatience_, fileGeneration_);
}

// One attempt under the file's exclusive lock, taken without waiting. While
// another program holds the lock the attempt is made again from the event
// loop, so that the window keeps answering, until the patience runs out.
void frmMain::trySave(const OnDisk& expected, bool asked, LockClock::time_point giveUp, int generation)
{
    saveWaiting_ = false;
    if (generation != fileGeneration_)
        return; // another file was loaded meanwhile
    // The file last loaded, as the record keeps it; the path box shows the same.
    const std::filesystem::path& file = baza_.Path();
    const QString path = shownName(QDir::toNativeSeparators(pathText(file)));
    const FileSession::Saved saved = baza_.Save(file, expected, blockfile::TryOnce);
    if (saved.failure.reason == blockfile::Reason::Locked && LockClock::now() < giveUp) {
        saveWaiting_ = true;
        QTimer::singleShot(LockRetryInterval, this, [this, expected, asked, giveUp, generation] {
            trySave(expected, asked, giveUp, generation);
        });
        return;
    }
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
        if (!messages_->question(this, tr("%1\n\nThis file has changed on disk since it was loaded. "
                                          "Overwrite its map texture table anyway?")
                                           .arg(path)))
            return;
        trySave(*saved.changed, true, LockClock::now() + lockPatience_, generation);
        return;
    }
    if (saved.failure) {
        messages_->warning(this, tr("Could not save %1:\n%2").arg(path, failureText(saved.failure)));
        return;
    }
    messages_->information(this, tr("Save Successfully"));
}

// Factory values into the record, then onto the window. The file changes only
// at the next Save; before any load that Save still writes nothing.
void frmMain::Cmd_Orginal_Click()
{
    table_.setFactoryValues();
    FillFields();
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

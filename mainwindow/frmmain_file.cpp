#include "frmmain.h"

#include "frmcredits.h"
#include "leagueslot.h"
#include "messagebox.h"


void frmMain::Save()
{
    if (!baza_.Loaded()) {
        messages_->information(this, tr("No executable is loaded, so there is nothing to save.\n"
                                        "Drag the game executable onto the Torvane window, or "
                                        "choose Menu, Open Exe..., to load it."));
        return;
    }
    // The file last loaded, as the record keeps it; the path box shows the same.
    const std::filesystem::path& file = baza_.Path();
    const QString path = QString::fromStdU16String(file.u16string());
    // Written only into the file the user saw: the one loaded, or the one
    // that replaced it when the user agrees to overwrite that. A file that now
    // holds another version's table is not asked about: Zapisz refuses it.
    blockfile::Stamp sameFile = baza_.DiskStamp();
    if (const std::optional<Baza::OnDisk> now = baza_.Look(file); now && baza_.ChangedOnDisk(*now)) {
        if (!baza_.ForeignOnDisk(*now)
            && !messages_->question(this, tr("%1\n\nThis file has changed on disk since it was loaded. "
                                             "Overwrite its map texture table anyway?")
                                              .arg(path)))
            return;
        sameFile = now->stamp;
    }
    if (!baza_.Zapisz(file, sameFile)) {
        messages_->warning(this, tr("Could not save %1:\n%2").arg(path, lastFailure()));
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
    setEnabled(false);
}

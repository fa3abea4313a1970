#include "frmmain.h"

#include "frmcredits.h"
#include "leagueslot.h"
#include "messagebox.h"

#include <QLineEdit>

void frmMain::Save()
{
    if (!baza_.Loaded()) {
        messages_->information(this, tr("No executable is loaded, so there is nothing to save.\n"
                                        "Drag the game executable onto the Torvane window, or "
                                        "choose Menu, Open Exe..., to load it."));
        return;
    }
    const QString path = lokalizacja_->text();
    const std::filesystem::path file(path.toStdU16String());
    if (baza_.ChangedOnDisk(file)
        && !messages_->question(this, tr("%1\n\nThis file has changed on disk since it was loaded. "
                                         "Overwrite its map texture table anyway?")
                                          .arg(path)))
        return;
    if (!baza_.Zapisz(file)) {
        messages_->information(this, tr("Could not save %1:\n%2").arg(path, QString::fromStdString(baza_.LastError())));
        return;
    }
    messages_->information(this, tr("Save Successfully"));
}

// Factory values into the record, then onto the window. The file changes only
// at the next Save; before any load that Save still writes nothing.
void frmMain::Cmd_Orginal_Click()
{
    for (const LeagueSlot& slot : LeagueSlots)
        baza_.setSlot(slot.index, slot.factoryValue);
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

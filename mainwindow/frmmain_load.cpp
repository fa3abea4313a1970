#include "frmmain.h"

#include "droppicture.h"
#include "frmversion.h"
#include "leagueslot.h"
#include "messagebox.h"
#include "spinbutton.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

void frmMain::Picture1_Drop(const QMimeData* data)
{
    const QString file = DropPicture::singleLocalFile(data);
    if (file.isEmpty()) {
        messages_->information(this, QStringLiteral("Emphasize 1 File "));
        return;
    }
    loadExecutable(QDir::toNativeSeparators(file));
}

// A file that cannot be read leaves everything as it was, without a message.
void frmMain::loadExecutable(const QString& path)
{
    if (!baza_.Wczytaj(std::filesystem::path(path.toStdU16String())))
        return;
    list1_->clear();
    for (int i = 0; i < SlotCount; ++i)
        list1_->addItem(QString::fromStdString(listLine(i, baza_.slot(i))));
    lokalizacja_->setText(path);
    setCovered(false);
    FillFields();
}

// Fields first, then spin buttons from the fields' text. A value the spin
// buttons refuse (above 10) marks another version of the game; Filling then
// stays set until a later fill completes.
void frmMain::FillFields()
{
    filling_ = true;
    for (int i = 0; i < SlotCount; ++i)
        txt(i)->setText(QString::number(baza_.slot(i)));
    for (int i = 0; i < SlotCount; ++i) {
        if (!UpDown(i)->setValue(txt(i)->text().toInt())) {
            showWrongVersion();
            return;
        }
    }
    filling_ = false;
}

void frmMain::showWrongVersion()
{
    messages_->information(this, lokalizacja_->text() + u'\t' + QStringLiteral("CHOOSE THE CORRECT VERSION"));
    setCovered(true);
    if (!version_)
        version_ = std::make_unique<frmVersion>(this, endProgram_);
    version_->show();
    hide();
}

void frmMain::cmd_LoadNewExe_Click() { setCovered(true); }

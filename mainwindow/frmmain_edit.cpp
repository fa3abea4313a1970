#include "frmmain.h"

#include "leagueslot.h"
#include "picturebox.h"
#include "shownname.h"
#include "spinbutton.h"
#include "twips.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The edit caption in the user's language; the slot's name in it stays the
// game's own.
QString editCaption(std::string_view caption)
{
    constexpr std::string_view Prefix = "Edit Structure  - ";
    if (!caption.starts_with(Prefix))
        return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
    caption.remove_prefix(Prefix.size());
    return frmMain::tr("Edit Structure  - %1").arg(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
}

} // namespace

// The window follows the slot table. A slot written through it: the list's row
// follows first (the list took the table before the window did), then
// ShowSlot draws the caption, the field, the spin button and the preview from
// it. A new table (a read, the factory values): FillFields.
void frmMain::followTable()
{
    connect(&table_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        for (int slot = first.row(); slot <= last.row(); ++slot)
            ShowSlot(short(slot));
    });
    connect(&table_, &QAbstractItemModel::modelReset, this, &frmMain::FillFields);
}

// Filling is read here and only here: while the window fills itself from a
// new table (and after a fill that stopped at another version's byte) a spin
// button's change is the fill's own doing, or comes after it failed. It then
// rewrites the slot's row alone, in the list; the record, the caption, the
// field and the preview stay as they are.
void frmMain::UpDown_Change(int index)
{
    const int value = UpDown(index)->value();
    if (filling_) {
        list1_->showInRow(index, value);
        return;
    }
    table_.setValue(index, std::uint8_t(value));
    // Before a file was read the table has no rows and tells no view: the
    // slot is shown here.
    if (!table_.index(index).isValid())
        ShowSlot(short(index));
}

// A blank table shows blank fields.
QString frmMain::fieldText(int index) const
{
    const std::optional<std::uint8_t> value = table_.value(index);
    return value ? QString::number(*value) : QString();
}

// A slot's value the table took: its caption, field, spin button and preview.
void frmMain::ShowSlot(short Index)
{
    if (Index < 0 || Index >= SlotCount)
        return;
    label18_->setText(editCaption(LeagueSlots.at(std::size_t(Index)).editCaption));
    label18_->adjustSize();
    txt(Index)->setText(fieldText(Index));
    const int value = table_.value(Index).value_or(0);
    UpDown(Index)->setValue(value); // the spin button that moved already holds it
    showPreview(value);
}

// A picture that cannot be found or read is named in the preview's place, so
// that a program folder without its Maps folder shows what it lacks.
void frmMain::showPreview(int texture)
{
    const MapTexture* map = mapTexture(texture);
    if (!map)
        return;
    pendingPreview_.reset();
    QString file;
    const QPixmap picture = pictures_.load(
        QString::fromUtf8(map->previewPicture.data(), qsizetype(map->previewPicture.size())), &file);
    if (picture.isNull()) {
        const QString missing =
            tr("The map picture %1 is missing or cannot be read.").arg(shownName(QDir::toNativeSeparators(file)));
        image1_->setPicture({});
        image1_->setWordWrap(true);
        // A path has no spaces to wrap at: let it break after each separator.
        QString shown = missing;
        shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
        image1_->setText(shown);
        image1_->resize(twips(PreviewWidthTwips), twips(PreviewHeightTwips));
        image1_->setAccessibleName(previewName(texture) + QStringLiteral(". ") + missing);
        return;
    }
    image1_->setPicture(picture, file);
    image1_->resize(picture.size());
    image1_->setAccessibleName(previewName(texture));
}

// The texture must have a row in the table.
QString frmMain::previewName(int texture)
{
    const std::string_view region = mapTexture(texture)->regionLabel;
    return tr("Map preview: %1").arg(QString::fromUtf8(region.data(), qsizetype(region.size())));
}

// Field 0 lets every character through; the others only the digits 1 to 5
// and Backspace. The fields are read-only, so a character let through still
// changes nothing. Keys without a character (Tab, arrows) are not filtered.
bool frmMain::txt_KeyPress(int index, const QKeyEvent* event) const
{
    if (index == 0 || event->text().isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return true;
    if (event->key() == Qt::Key_Backspace)
        return true;
    const QChar c = event->text().front();
    return event->text().size() == 1 && c >= u'1' && c <= u'5';
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int i = 0; i < SlotCount; ++i) {
            if (watched == txt(i))
                return !txt_KeyPress(i, static_cast<QKeyEvent*>(event));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

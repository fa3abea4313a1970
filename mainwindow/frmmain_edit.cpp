#include "frmmain.h"

#include "leagueslot.h"
#include "spinbutton.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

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

void frmMain::UpDown_Change(int index)
{
    const int value = UpDown(index)->value();
    // Before the first load the list is empty and there is no row to rewrite.
    if (QListWidgetItem* row = list1_->item(index)) {
        if (const auto line = replaceListValue(row->text().toStdString(), value))
            row->setText(QString::fromStdString(*line));
    }
    if (filling_)
        return;
    ShowSlot(short(index), short(value));
}

void frmMain::ShowSlot(short Index, short Value)
{
    if (Index < 0 || Index >= SlotCount)
        return;
    label18_->setText(editCaption(LeagueSlots.at(std::size_t(Index)).editCaption));
    label18_->adjustSize();
    // Setting the text runs StoreFields at once, before the preview loads.
    txt(Index)->setText(QString::number(Value));
    const QString text = txt(Index)->text();
    for (int k = 0; k < TextureCount; ++k) {
        if (text == QString::number(k)) {
            showPreview(k);
            break;
        }
    }
}

// Every slot from its field; a field without a value from 0 to 10 gives the
// slot its factory value.
void frmMain::StoreFields()
{
    if (filling_)
        return;
    for (const LeagueSlot& slot : LeagueSlots) {
        bool ok = false;
        const int value = txt(slot.index)->text().toInt(&ok);
        baza_.setSlot(slot.index, ok && value >= 0 && value <= 10 ? std::uint8_t(value) : slot.factoryValue);
    }
}

// A missing or unreadable picture leaves the preview showing what it showed.
void frmMain::showPreview(int texture)
{
    const MapTexture* map = mapTexture(texture);
    if (!map)
        return;
    const QPixmap picture = pictures_.load(
        QString::fromUtf8(map->previewPicture.data(), qsizetype(map->previewPicture.size())));
    if (picture.isNull())
        return;
    image1_->setPixmap(picture);
    image1_->resize(picture.size());
    image1_->setAccessibleName(
        tr("Map preview: %1").arg(QString::fromUtf8(map->regionLabel.data(), qsizetype(map->regionLabel.size()))));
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

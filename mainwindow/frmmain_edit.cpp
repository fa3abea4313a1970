#include "frmmain.h"

#include "leagueslot.h"
#include "picturebox.h"
#include "spinbutton.h"
#include "twips.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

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
    const std::string_view caption = LeagueSlots.at(std::size_t(Index)).editCaption;
    label18_->setText(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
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

// A picture that cannot be found or read is named in the preview's place, so
// that a program folder without its Maps folder shows what it lacks.
void frmMain::showPreview(int texture)
{
    const MapTexture* map = mapTexture(texture);
    if (!map)
        return;
    QString file;
    const QPixmap picture = pictures_.load(
        QString::fromUtf8(map->previewPicture.data(), qsizetype(map->previewPicture.size())), &file);
    const QString region = QString::fromUtf8(map->regionLabel.data(), qsizetype(map->regionLabel.size()));
    if (picture.isNull()) {
        const QString missing =
            tr("The map picture %1 is missing or cannot be read.").arg(QDir::toNativeSeparators(file));
        image1_->setPicture({});
        image1_->setWordWrap(true);
        // A path has no spaces to wrap at: let it break after each separator.
        QString shown = missing;
        shown.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
        image1_->setText(shown);
        image1_->resize(twips(PreviewWidthTwips), twips(PreviewHeightTwips));
        image1_->setAccessibleName(QStringLiteral("Map preview: ") + region + QStringLiteral(". ") + missing);
        return;
    }
    image1_->setPicture(picture, file);
    image1_->resize(picture.size());
    image1_->setAccessibleName(QStringLiteral("Map preview: ") + region);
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

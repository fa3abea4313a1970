#include "droppicture.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

bool acceptAsCopyOrLink(QDropEvent* event)
{
    for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    event->ignore();
    return false;
}

QFont wordsFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

DropPicture::DropPicture(QWidget* parent) : PictureBox(parent)
{
    setAcceptDrops(true);
}

QString DropPicture::singleLocalFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

void DropPicture::acceptDrag(QDropEvent* event)
{
    acceptAsCopyOrLink(event);
}

QString DropPicture::takeDrop(QDropEvent* event)
{
    const QString file = singleLocalFile(event->mimeData());
    if (file.isEmpty()) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return {};
    }
    return acceptAsCopyOrLink(event) ? file : QString();
}

void DropPicture::dragEnterEvent(QDragEnterEvent* event)
{
    acceptDrag(event);
}

void DropPicture::dragMoveEvent(QDragMoveEvent* event)
{
    acceptDrag(event);
}

void DropPicture::dropEvent(QDropEvent* event)
{
    emit dropped(takeDrop(event));
}

void DropPicture::setStartWords(bool shown)
{
    if (startWords_ == shown)
        return;
    startWords_ = shown;
    update();
}

// The words stand where the start picture leaves room for them: the title
// block in the middle and the dashed drop zone on the right.
QList<DropPicture::Words> DropPicture::startScreenWords()
{
    const QColor subtitle(70, 80, 96);
    const QColor hint(110, 118, 130);
    const QColor navy(24, 52, 92);
    const int zoneLeft = 702, zoneWidth = 236; // inside the dashed border
    return {
        {tr("Map texture editor for the\nfootball game's league slots"), QRect(318, 190, 362, 26), 2, 26,
         wordsFont(20, false), subtitle, Qt::AlignLeft},
        {tr("20 slots  •  11 maps"), QRect(372, 258, 308, 19), 1, 19, wordsFont(15, false), hint, Qt::AlignLeft},
        {tr("Drop → pick maps → save"), QRect(372, 277, 308, 19), 1, 19, wordsFont(15, false), hint, Qt::AlignLeft},
        {tr("Drag the game\nexecutable here"), QRect(zoneLeft, 206, zoneWidth, 28), 2, 28, wordsFont(22, true), navy,
         Qt::AlignHCenter},
        {tr("drop one file"), QRect(zoneLeft, 268, zoneWidth, 19), 1, 19, wordsFont(15, false), hint, Qt::AlignHCenter},
    };
}

void DropPicture::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    if (!startWords_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(contentsRect().topLeft());
    for (const Words& words : startScreenWords()) {
        painter.setFont(words.font);
        painter.setPen(words.colour);
        const QFontMetrics metrics(words.font);
        QStringList lines = words.text.split(u'\n');
        while (lines.size() > std::max(words.rows, 1))
            lines[lines.size() - 2] += u' ' + lines.takeLast();
        QRect row = words.box;
        for (const QString& line : lines) {
            const QString shown = metrics.elidedText(line, Qt::ElideRight, row.width());
            painter.drawText(row, int(words.alignment | Qt::AlignTop | Qt::TextSingleLine), shown);
            row.translate(0, words.lineHeight);
        }
    }
}

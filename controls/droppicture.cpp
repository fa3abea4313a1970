/*
 * Takes dropped files and paints the start screen's words over the picture. Drag enter and drag
 * move are accepted as a copy or a link whatever they carry. At the drop, takeDrop asks
 * singleLocalFile whether the payload names exactly one local file, and dropEvent emits dropped
 * with that file or with an empty path. The words come from a JSON layout that readStartLayout
 * reads on the first paint or the first call to startScreenWords. startScreenWords gives each
 * named place its translated text, and paintEvent fits that text into the place's rows.
 */
#include "droppicture.h"

#include "fonts.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

// Copy is tried before link, so a source that offers both gets a copy. A source that offers only a
// move is ignored, and the function returns false.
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

// A box is [x, y, width, height]. Any other shape, a missing value included, gives a null rect,
// which readStartLayout then skips as invalid.
QRect boxFrom(const QJsonValue& value)
{
    const QJsonArray box = value.toArray();
    if (box.size() != 4)
        return {};
    return {box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt()};
}

} // namespace

DropPicture::DropPicture(QWidget* parent) : PictureBox(parent)
{
    setAcceptDrops(true);
}

std::filesystem::path DropPicture::singleLocalFile(const QMimeData* data)
{
    // A missing payload, no URLs, several URLs or one remote URL all give an empty path, which
    // takeDrop reads as a refusal.
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QUrl& url = urls.front();
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(url.toLocalFile()).toStdWString());
#else
    // toLocalFile() decodes the address's %XX bytes as UTF-8 and leaves those
    // that are not UTF-8 as "%FF", a name that is not there; the bytes
    // themselves are the name, as on the command line.
    QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    if (!url.host().isEmpty())
        bytes.prepend("//" + url.host(QUrl::FullyEncoded).toLatin1());
    return std::filesystem::path(bytes.toStdString());
#endif
}

void DropPicture::acceptDrag(QDropEvent* event)
{
    acceptAsCopyOrLink(event);
}

std::filesystem::path DropPicture::takeDrop(QDropEvent* event)
{
    std::filesystem::path file = singleLocalFile(event->mimeData());
    if (file.empty()) {
        // A refused drop reports no action to the dragging program, rather than the copy or link
        // that acceptDrag offered during the drag.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return {};
    }
    // One local file is still refused, with an empty path, when the source offers neither a copy
    // nor a link.
    return acceptAsCopyOrLink(event) ? file : std::filesystem::path();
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

void DropPicture::setStartLayout(const QString& file)
{
    // Dropping the old places makes the new file's places load on next use; setting a file twice
    // before any paint still reads only the last one.
    startPlaces_.clear();
    startLayout_ = file;
    update();
}

void DropPicture::readStartLayout() const
{
    if (startLayout_.isEmpty())
        return;
    // The name is emptied before the open, so a missing or malformed file is tried only once and
    // leaves startPlaces_ empty rather than being retried on every paint.
    QFile layout(std::exchange(startLayout_, QString())); // read once, whatever it holds
    if (!layout.open(QIODevice::ReadOnly))
        return;
    // A document that is not an object, or that has no "words" array, gives no places.
    const QJsonArray places = QJsonDocument::fromJson(layout.readAll()).object().value(u"words").toArray();
    for (const QJsonValue& value : places) {
        const QJsonObject place = value.toObject();
        Words words;
        words.box = boxFrom(place.value(u"box"));
        // Defaults: one row, a line height equal to the box's height, 15-pixel type, not bold. A
        // missing colour gives an invalid QColor, and any "align" other than "centre" is
        // left-aligned.
        words.rows = place.value(u"rows").toInt(1);
        words.lineHeight = place.value(u"lineHeight").toInt(words.box.height());
        words.font = paintedWordsFont(place.value(u"pixelSize").toInt(15), place.value(u"bold").toBool());
        words.colour = QColor(place.value(u"colour").toString());
        words.alignment = place.value(u"align").toString() == u"centre" ? Qt::AlignHCenter : Qt::AlignLeft;
        if (words.box.isValid())
            startPlaces_.append({place.value(u"name").toString(), words});
    }
}

// The layout names each block of words; a name this program has no words for
// shows nothing.
QList<DropPicture::Words> DropPicture::startScreenWords() const
{
    readStartLayout();
    QList<Words> shown;
    for (const WordsPlace& place : startPlaces_) {
        Words words = place.words;
        if (place.name == u"subtitle")
            words.text = tr("Map texture editor for the\nfootball game's league slots");
        else if (place.name == u"facts")
            words.text = tr("20 slots  •  11 maps");
        else if (place.name == u"steps")
            words.text = tr("Drop → pick maps → save");
        else if (place.name == u"dropTitle")
            words.text = tr("Drag the game\nexecutable here");
        else if (place.name == u"dropHint")
            words.text = tr("drop one file");
        else
            continue;
        shown.append(words);
    }
    return shown;
}

void DropPicture::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    if (!startWords_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Layout coordinates are taken from the contents rectangle's corner, which is where PictureBox
    // draws the picture.
    painter.translate(contentsRect().topLeft());
    for (const Words& words : startScreenWords()) {
        painter.setFont(words.font);
        painter.setPen(words.colour);
        const QFontMetrics metrics(words.font);
        QStringList lines = words.text.split(u'\n');
        // Extra lines are joined by spaces: "Drag the game\nexecutable here" in one row becomes
        // "Drag the game executable here". A rows value of 0 or below counts as 1.
        while (lines.size() > std::max(words.rows, 1))
            lines[lines.size() - 2] += u' ' + lines.takeLast();
        QRect row = words.box;
        for (const QString& line : lines) {
            const QString shown = metrics.elidedText(line, Qt::ElideRight, row.width());
            painter.drawText(row, int(words.alignment | Qt::AlignTop | Qt::TextSingleLine), shown);
            // Each further row keeps the box's width and height and moves lineHeight down.
            row.translate(0, words.lineHeight);
        }
    }
}

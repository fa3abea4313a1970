#include "droppicture.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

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

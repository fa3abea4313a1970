/*
 * Accepts any drag over the picture as a copy, or failing that as a link, and on drop emits
 * dropped with the payload; receivers can call singleLocalFile to take one local path from it.
 */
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
    // A drag that offers only a move is refused, so no drop follows.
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
    // Several files, or a single remote URL, give an empty path.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    return urls.front().toLocalFile();
}

// Any payload is taken, so that a wrong one can be answered with a message.
void DropPicture::dragEnterEvent(QDragEnterEvent* event) { acceptAsCopyOrLink(event); }

void DropPicture::dragMoveEvent(QDragMoveEvent* event) { acceptAsCopyOrLink(event); }

void DropPicture::dropEvent(QDropEvent* event)
{
    if (!acceptAsCopyOrLink(event))
        return;
    emit dropped(event->mimeData());
}

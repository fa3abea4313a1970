#pragma once

#include "picturebox.h"
#include <QMimeData>

class QMimeData;

// A picture box that takes drops from the desktop. It accepts a drag only as
// a copy or a link, never as a move, so that no file manager deletes what
// was dropped.
class DropPicture : public PictureBox {
    Q_OBJECT
public:
    explicit DropPicture(QWidget* parent = nullptr);

    // The local file path when the payload names exactly one local file, else
    // an empty string.
    static QString singleLocalFile(const QMimeData* data);

signals:
    void dropped(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

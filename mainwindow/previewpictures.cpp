/*
 * Looks up preview pictures through DataPaths from a program folder and reads them, counting every
 * read.
 */
#include "previewpictures.h"

#include "datapaths.h"

#include <QCoreApplication>

PreviewPictures::PreviewPictures(QString programFolder)
    : folder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder))
{
}

QString PreviewPictures::path(QStringView relative) const
{
    return DataPaths::locate(relative, folder_);
}

QPixmap PreviewPictures::load(QStringView relative, QString* file)
{
    // Counted even when nothing is found and the pixmap comes back null.
    ++loads_;
    const QString found = path(relative);
    if (file)
        *file = found;
    return QPixmap(found);
}

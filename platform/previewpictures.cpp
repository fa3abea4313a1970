/*
 * Resolves backslash paths under the program folder: \Maps\Europe.jpg becomes
 * <folder>/Maps/Europe.jpg once cleanPath collapses the doubled slash; load counts each call in
 * loads_.
 */
#include "previewpictures.h"

#include <QCoreApplication>
#include <QDir>

PreviewPictures::PreviewPictures(QString programFolder)
    : folder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder))
{
}

QString PreviewPictures::path(QStringView relative) const
{
    QString native = relative.toString();
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(folder_ + QLatin1Char('/') + native);
}

QPixmap PreviewPictures::load(QStringView relative)
{
    ++loads_;
    return QPixmap(path(relative));
}

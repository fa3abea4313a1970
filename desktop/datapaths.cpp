/*
 * Resolves a data file's relative name against the program's data folders. cleanRelative turns
 * separators to slashes and rejects names that leave the folder. dataFolders lists the program
 * folder first, then the share folder one level up. find returns the first candidate that is an
 * existing file, and locate falls back to the path in the first folder.
 */
#include "datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// "\Maps\Europe.jpg" or ".\resources\click.wav" as a clean relative path
// ("Maps/Europe.jpg"), or empty when it would leave the data folder.
QString cleanRelative(QStringView relative)
{
    QString path = relative.toString();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes go first, so "\Maps\Europe.jpg" is taken as relative to the data folder and
    // not to the root.
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    path = QDir::cleanPath(path);
    // cleanPath turns "Maps/../../x" into "../x", which the "../" test catches.
    if (path.isEmpty() || path == QLatin1String(".") || path == QLatin1String("..")
        || path.startsWith(QLatin1String("../")))
        return {};
    return path;
}

QString fileIn(const QString& folder, const QString& relative)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + relative);
}

} // namespace

namespace DataPaths {

QStringList dataFolders(const QString& programFolder)
{
    const QString program = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    return {QDir::cleanPath(program), QDir::cleanPath(program + QStringLiteral("/../share/torvane"))};
}

QString find(QStringView relative, const QString& programFolder)
{
    const QString clean = cleanRelative(relative);
    if (clean.isEmpty())
        return {};
    for (const QString& folder : dataFolders(programFolder)) {
        const QString candidate = fileIn(folder, clean);
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QString locate(QStringView relative, const QString& programFolder)
{
    const QString found = find(relative, programFolder);
    if (!found.isEmpty())
        return found;
    // A rejected name cleans to empty, so this yields the first folder itself.
    return fileIn(dataFolders(programFolder).constFirst(), cleanRelative(relative));
}

} // namespace DataPaths

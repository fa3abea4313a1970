#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Where the program's data folders (Maps/, resources/) are found. Two layouts
// are supported: the folders beside the executable (the build folder, the
// Windows zip) and an installed tree, where the executable is in <prefix>/bin
// and the data in <prefix>/share/torvane. The share folder is taken relative
// to the executable, so an install moved to another prefix keeps working.
namespace DataPaths {

// The folders searched, in order. An empty programFolder means the folder of
// the running executable.
QStringList dataFolders(const QString& programFolder = {});

// The file `relative` (forward or backward slashes, with or without a
// leading separator or "./") in the first data folder that holds it. When
// none does, the path beside the program, so a caller that reports the path
// names the first place looked at. ".." components are not allowed to step
// out of a data folder.
QString locate(QStringView relative, const QString& programFolder = {});

// The same search, but an empty string when no data folder holds the file.
QString find(QStringView relative, const QString& programFolder = {});

} // namespace DataPaths

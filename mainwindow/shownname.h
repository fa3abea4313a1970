#pragma once

#include <QString>

#include <filesystem>

// A file name as the window shows it: control characters (C0, DEL, C1), line
// and paragraph separators and the bidirectional controls written as visible
// escapes (\x0A, \u202E), so that a name can neither add a line to a message
// nor turn the text around it. Everything else stays as it is.
QString shownName(const QString& name);

// A path as text, for showing: the system's bytes decoded as file names are
// on POSIX (bytes that are not valid there are shown replaced), the wide
// characters on Windows. Never throws.
QString pathText(const std::filesystem::path& path);

// The path a text names, as the system's file calls take it.
std::filesystem::path nativePath(const QString& text);

#pragma once

#include <QString>

// A file name as the window shows it: control characters (C0, DEL, C1), line
// and paragraph separators and the bidirectional controls written as visible
// escapes (\x0A, \u202E), so that a name can neither add a line to a message
// nor turn the text around it. Everything else stays as it is.
QString shownName(const QString& name);

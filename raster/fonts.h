#pragma once

#include <QFont>
#include <QString>

// The windows are laid out for the classic Windows faces "MS Sans Serif" and
// "Arial". Where those are not installed, a face of about the same width
// stands in, so the fixed layouts keep their text inside the controls.
// Call these after the application object exists.

// The face drawn for a classic face: the face itself where it is installed
// (always on Windows, where Qt's substitutes cover a stripped system),
// elsewhere the first installed of Liberation Sans, Arimo and DejaVu Sans.
QString classicFace(const QString& family);

// A font of the given classic face and point size. Point sizes such as 8.25
// are kept as given.
QFont classicFont(const QString& family, qreal pointSize, bool bold = false);

// Makes the program's default font the windows' classic one (not on
// Windows): for its menus and message boxes. Call before the first window.
void useClassicApplicationFont();

// A sans face every desktop has, for words the program paints in pixel sizes
// of its own (the start screen's): Segoe UI on Windows, with Tahoma where
// it is missing (older systems) and DejaVu Sans where both are (Wine without
// Microsoft's fonts); DejaVu Sans elsewhere.
QFont paintedWordsFont(int pixelSize, bool bold = false);

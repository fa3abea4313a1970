#pragma once

#include <QFont>
#include <QString>

// The windows are laid out for the classic Windows faces "MS Sans Serif" and
// "Arial". Where those are not installed, Qt uses a face of about the same
// width, so the fixed layouts keep their text inside the controls.
// Call after the application object exists; later calls do nothing.
void registerFontSubstitutes();

// A font of the given classic face and point size, with the substitutes
// registered first. Point sizes such as 8.25 are kept as given.
QFont classicFont(const QString& family, qreal pointSize, bool bold = false);

// A sans face every desktop has, for words the program paints in pixel sizes
// of its own (the start screen's): Segoe UI on Windows, with Tahoma where
// it is missing (older systems) and DejaVu Sans where both are (Wine without
// Microsoft's fonts); DejaVu Sans elsewhere.
QFont paintedWordsFont(int pixelSize, bool bold = false);

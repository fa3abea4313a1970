#pragma once

#include "raster.h"

#include <QPalette>

// The desktop's system colours by their Windows index (GetSysColor), taken
// from a QPalette so that self-drawn controls follow the user's theme.

inline constexpr int ColorScrollBar = 0;
inline constexpr int ColorBackground = 1; // the desktop
inline constexpr int ColorActiveCaption = 2;
inline constexpr int ColorInactiveCaption = 3;
inline constexpr int ColorMenu = 4;
inline constexpr int ColorWindow = 5;
inline constexpr int ColorWindowFrame = 6;
inline constexpr int ColorMenuText = 7;
inline constexpr int ColorWindowText = 8;
inline constexpr int ColorCaptionText = 9;
inline constexpr int ColorActiveBorder = 10;
inline constexpr int ColorInactiveBorder = 11;
inline constexpr int ColorAppWorkspace = 12;
inline constexpr int ColorHighlight = 13;
inline constexpr int ColorHighlightText = 14;
inline constexpr int ColorBtnFace = 15;
inline constexpr int ColorBtnShadow = 16;
inline constexpr int ColorGrayText = 17;
inline constexpr int ColorBtnText = 18;
inline constexpr int ColorInactiveCaptionText = 19;
inline constexpr int Color3DHighlight = 20;
inline constexpr int Color3DDkShadow = 21;
inline constexpr int Color3DLight = 22;
inline constexpr int ColorInfoText = 23;
inline constexpr int ColorInfoBk = 24;
inline constexpr int ColorHotLight = 26;
inline constexpr int ColorGradientActiveCaption = 27;
inline constexpr int ColorGradientInactiveCaption = 28;
inline constexpr int ColorMenuHilight = 29;
inline constexpr int ColorMenuBar = 30;

// Aliases Windows also defines for the same indices.
inline constexpr int ColorDesktop = ColorBackground;
inline constexpr int Color3DFace = ColorBtnFace;
inline constexpr int Color3DShadow = ColorBtnShadow;
inline constexpr int ColorBtnHighlight = Color3DHighlight;

// The colour of a system colour index in palette (active group). An index
// with no meaning (25, or outside 0..30) gives black, as GetSysColor does.
Colour sysColor(int index, const QPalette& palette);

// The same in the application's palette (QGuiApplication::palette()).
Colour sysColor(int index);

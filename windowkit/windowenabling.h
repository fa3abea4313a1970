#pragma once

class QWidget;

// Enables or disables a top-level window and everything in it. On Windows the
// native window follows too, as a disabled window there is expected to be: a
// click on it neither activates nor raises it, so a window it owns stays in
// front (Qt alone only drops the window's input; Windows would still bring it
// to the top, and Wine above its owned windows).
void setWindowEnabled(QWidget* window, bool enabled);

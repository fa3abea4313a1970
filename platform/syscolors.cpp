#include "syscolors.h"

#include <QGuiApplication>

ColorRef sysColor(int, const QPalette&) { return raster::Black; }

ColorRef sysColor(int index) { return sysColor(index, QGuiApplication::palette()); }

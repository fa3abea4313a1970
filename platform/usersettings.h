#pragma once

#include <QString>

// The one per-user setting the program reads: the path of the executable last
// used (application "Tolm11", section "Options", key "Lokalizacja"), kept
// under "VB and VBA Program Settings": on Windows in the user's registry,
// elsewhere in an ini file in the user's configuration folder. Nothing here
// writes it.
QString readLokalizacja();

inline const QString LokalizacjaDefault = QStringLiteral("Lokalizacja...");

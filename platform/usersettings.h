#pragma once

#include <QString>

// The one per-user setting the program reads: the path of the executable last
// used (application "Tolm11", section "Options", key "Lokalizacja"). On
// Windows this is the registry value the original tool kept; elsewhere an ini
// file in the user's configuration folder. Nothing here writes it.
QString readLokalizacja();

inline const QString LokalizacjaDefault = QStringLiteral("Lokalizacja...");

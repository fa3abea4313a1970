#pragma once

#include "baza.h"

#include <string>
#include <string_view>

// What torvane-cli prints about a table. The layouts are an interface that
// scripts read: change them only by adding.

// One line per slot in slot order: number (1-20), property name, value and
// map name, in aligned columns; "-" stands for the map of a value above 10.
std::string slotTable(const Baza::Bytes& bytes);

// One JSON object: path, editable, and slots with number, name, value and map
// (null above 10). Bytes of the path that are not UTF-8 become U+FFFD;
// control characters (C0, DEL, C1), line separators and bidirectional
// controls are written as \u escapes.
std::string slotTableJson(std::string_view path, const Baza::Bytes& bytes);

// The text with every control character (C0, DEL, C1), line separator and
// bidirectional control, and every byte that is not part of well-formed
// UTF-8, written as \xHH, so that a file name or an argument cannot move the
// cursor, retitle or recolour the terminal, add a line or turn the text
// around. Printable text, backslashes included, stays as it is.
std::string terminalSafe(std::string_view text);

// The text of --help.
std::string helpText();

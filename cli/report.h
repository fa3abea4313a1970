#pragma once

#include "baza.h"

#include <string>
#include <string_view>
#include <vector>

// What torvane-cli prints about a table. The layouts are an interface that
// scripts read: change them only by adding.

// One line per slot in slot order: number (1-20), property name, value and
// map name, in aligned columns; "-" stands for the map of a value above 10.
std::string slotTable(const Baza::Bytes& bytes);

// One JSON object: path, editable, the table's 1-based position, the names of
// the versions (indices into GameVersions) taken to keep it there, the names
// of every version whose own place in the file holds a table Torvane can edit
// ("versionsWithTable", apart from the place read), and slots
// with number, name, value and map (null above 10). Bytes of the path that
// are not UTF-8 become U+FFFD; control characters (C0, DEL, C1), line
// separators and bidirectional controls are written as \u escapes.
std::string slotTableJson(std::string_view path, const Baza::Bytes& bytes, std::uint64_t position,
                          const std::vector<int>& versions, const std::vector<int>& versionsWithTable);

// The torvane-cli names of the versions, joined by ", "; "none" for none.
std::string versionNames(const std::vector<int>& versions);

// The text with every control character (C0, DEL, C1), line separator and
// bidirectional control, and every byte that is not part of well-formed
// UTF-8, written as \xHH, so that a file name or an argument cannot move the
// cursor, retitle or recolour the terminal, add a line or turn the text
// around. Printable text, backslashes included, stays as it is.
std::string terminalSafe(std::string_view text);

// The versions of the game Torvane knows, one a line: torvane-cli name, the
// table's 1-based position ("-" where none is known) and the chooser's caption.
std::string versionTable();

// The text of --help.
std::string helpText();

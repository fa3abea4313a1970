#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The little that differs between a POSIX and a Windows console program.
// Text inside the program is UTF-8 on Windows and the system's bytes on POSIX.

// Writes all of the text to standard output or standard error; false when
// it could not (a closed pipe, a full disk). On Windows a console gets the
// text as wide characters, a pipe or file gets UTF-8.
bool writeOut(std::string_view text);
bool writeErr(std::string_view text);

// The file a command-line argument names.
std::filesystem::path pathFromArgument(const std::string& argument);

#ifdef _WIN32
// The arguments of wmain after the program name, as UTF-8.
std::vector<std::string> argumentsFromWide(int argc, wchar_t** argv);
#endif

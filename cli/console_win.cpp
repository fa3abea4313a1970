/*
 * Converts between UTF-8 and UTF-16 for console output, paths and wmain's arguments.
 */
#include "console.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

std::wstring wide(std::string_view text)
{
    if (text.empty())
        return {};
    // The first call, with no buffer, gives the length in wide characters, and the second call
    // fills the buffer. Empty text returns earlier because the call refuses a zero-length input.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

std::string utf8(const wchar_t* text)
{
    // With length -1 the count includes the terminating zero, so a size of 1 means an empty
    // argument.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back(); // the terminating zero
    return result;
}

bool writeAll(DWORD which, std::string_view text)
{
    const HANDLE h = GetStdHandle(which);
    if (h == INVALID_HANDLE_VALUE || h == nullptr)
        return false;
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console, so pipes and files fall through to WriteFile
    // with the UTF-8 bytes. WriteConsoleW counts wide characters, not bytes.
    if (GetConsoleMode(h, &mode)) {
        // The console shows wide characters whatever its code page is.
        const std::wstring text16 = wide(text);
        const wchar_t* at = text16.data();
        DWORD left = static_cast<DWORD>(text16.size());
        while (left > 0) {
            DWORD n = 0;
            if (!WriteConsoleW(h, at, left, &n, nullptr) || n == 0)
                return false;
            at += n;
            left -= n;
        }
        return true;
    }
    while (!text.empty()) {
        DWORD n = 0;
        if (!WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr) || n == 0)
            return false;
        text.remove_prefix(n);
    }
    return true;
}

} // namespace

bool writeOut(std::string_view text)
{
    return writeAll(STD_OUTPUT_HANDLE, text);
}
bool writeErr(std::string_view text)
{
    return writeAll(STD_ERROR_HANDLE, text);
}

std::filesystem::path pathFromArgument(const std::string& argument)
{
    return std::filesystem::path(wide(argument));
}

std::vector<std::string> argumentsFromWide(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    // Starting at 1 skips the program name, which runCli does not expect.
    for (int i = 1; i < argc; ++i)
        args.push_back(utf8(argv[i]));
    return args;
}

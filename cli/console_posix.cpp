/*
 * Writes straight to file descriptors 1 and 2 and uses argument bytes as paths unchanged.
 */
#include "console.h"

#include <cerrno>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        // An interrupted call is retried, and a short write goes on with the rest. Zero or an
        // error fails.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool writeOut(std::string_view text)
{
    return writeAll(STDOUT_FILENO, text);
}
bool writeErr(std::string_view text)
{
    return writeAll(STDERR_FILENO, text);
}

std::filesystem::path pathFromArgument(const std::string& argument)
{
    return argument;
}

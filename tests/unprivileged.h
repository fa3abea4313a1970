#pragma once

#include <QFile>
#include <QString>

#include <functional>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

// Root ignores file permissions, so on POSIX a permission case runs its body
// in a child process that has dropped to the unprivileged user "nobody". The
// body reports through its exit code (0 for success); 98 and 99 mean the child
// could not run it. Windows has no such user switch; its test runs are made as
// an ordinary user (scripts/windows runs wine as "nobody": wine as root ignores
// the read-only attribute), so the body simply runs.
inline int runUnprivileged(const std::function<int()>& body)
{
#ifdef Q_OS_WIN
    return body();
#else
    if (::geteuid() != 0)
        return body();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
#endif
}

// Makes the file read-only for everyone: mode 0444 on POSIX (with its folder
// opened to "nobody"), the read-only attribute on Windows.
inline bool makeReadOnly(const QString& folder, const QString& file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return SetFileAttributesW(reinterpret_cast<const wchar_t*>(file.utf16()), FILE_ATTRIBUTE_READONLY) != 0;
#else
    return ::chmod(QFile::encodeName(folder).constData(), 0755) == 0
           && ::chmod(QFile::encodeName(file).constData(), 0444) == 0;
#endif
}

// Keeps a file open for reading through a handle of its own for as long as it
// lives, the way a running game keeps its executable: on Windows it lets others
// share reading only, or nothing at all. POSIX has no such sharing modes.
class HeldByAnotherProgram {
public:
    enum class Sharing { Nothing, ReadOnly };

#ifdef Q_OS_WIN
    HeldByAnotherProgram(const QString& file, Sharing sharing)
        : handle_(CreateFileW(reinterpret_cast<const wchar_t*>(file.utf16()), GENERIC_READ,
                              sharing == Sharing::ReadOnly ? FILE_SHARE_READ : 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~HeldByAnotherProgram()
    {
        if (isOpen())
            CloseHandle(handle_);
    }
    bool isOpen() const
    {
        return handle_ != INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle_;
#else
    HeldByAnotherProgram(const QString&, Sharing)
    {
    }
    bool isOpen() const
    {
        return false;
    }
#endif

public:
    HeldByAnotherProgram(const HeldByAnotherProgram&) = delete;
    HeldByAnotherProgram& operator=(const HeldByAnotherProgram&) = delete;
};

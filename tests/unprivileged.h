#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Root ignores file permissions, so a permission case runs its body in a
// child process that has dropped to the unprivileged user "nobody". The body
// reports through its exit code (0 for success); 98 and 99 mean the child
// could not run it.
inline int runUnprivileged(const std::function<int()>& body)
{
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
}

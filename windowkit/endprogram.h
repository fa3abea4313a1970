#pragma once

#include <QCoreApplication>

#include <functional>

// What ending the program does unless a caller gives its own action (tests
// do): leave the event loop with exit code 0.
inline std::function<void()> endProgramOr(std::function<void()> endProgram)
{
    if (endProgram)
        return endProgram;
    return [] { QCoreApplication::exit(0); };
}

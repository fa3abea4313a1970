#include "commands.h"

#ifdef _WIN32
#include "console.h"

// Wide arguments, so that a path in any script reaches the program intact.
int wmain(int argc, wchar_t** argv)
{
    return runCli(argumentsFromWide(argc, argv));
}
#else
int main(int argc, char** argv)
{
    return runCli(std::vector<std::string>(argv + 1, argv + argc));
}
#endif

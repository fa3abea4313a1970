#pragma once

#include <string>
#include <vector>

// The exit statuses of torvane-cli, an interface that scripts rely on.
enum ExitStatus {
    ExitDone = 0,
    ExitUsage = 1,          // unknown command, option, slot or value; nothing touched
    ExitFileFailure = 2,    // the file cannot be read or written; reason on stderr
    ExitForeignVersion = 3, // the table holds a value above 10
};

// Runs one command line (the arguments after the program name) and returns
// its exit status. Output goes to standard output, reasons to standard error.
int runCli(const std::vector<std::string>& args);

#pragma once

#include <QStringList>

#include <filesystem>
#include <vector>

// The program's command line, split where "--" ends the options. What stands
// before it goes to the application object, which takes Qt's own options
// (-style, -reverse, -platform, ...) out of it; what follows "--" never
// reaches Qt and is only ever file names.
class ProgramArguments {
public:
    // argv must stay valid for as long as this object lives.
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // For the application object's constructor, which keeps and edits them.
    int& qtArgc() { return qtArgc_; }
    char** qtArgv() { return qtArgv_.data(); }

    // Whether an option before "--" asks for the help or the version, which
    // are answered before the window system is reached.
    bool asksForHelpOrVersion() const;

    // The arguments the application object left, with "--" and everything
    // after it, each as the system gave it in Unicode: for
    // QCommandLineParser::process.
    QStringList forParser() const;

    // The files among the parser's positional arguments, as the system gave
    // them: the bytes on POSIX, so that a name that is not valid in the
    // locale's encoding still opens, the wide characters on Windows.
    std::vector<std::filesystem::path> nativePaths(const QStringList& positional) const;

private:
    // The index on the original command line of each entry of forParser().
    std::vector<int> parserIndexes() const;

    char** argv_;
    int dash_;        // the index of "--", or argc
    QStringList all_; // every argument, Unicode
    std::vector<char*> qtArgv_;
    int qtArgc_;
};

#include "programarguments.h"

#include <algorithm>
#include <cstring>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#endif

namespace {

// On Windows argv is in the ANSI code page; the wide command line holds every
// name as it is.
QStringList unicodeArguments(int argc, char** argv)
{
    QStringList all;
#ifdef Q_OS_WIN
    // Only when it is the command line argv came from: the same count, and
    // every argument that the code page holds unchanged the same.
    int count = 0;
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        bool same = count == argc;
        for (int i = 0; same && i < count; ++i) {
            all.append(QString::fromWCharArray(wide[i]));
            const QByteArray ansi(argv[i]);
            const bool plain = std::all_of(ansi.begin(), ansi.end(), [](char c) { return c > 0 && c != '?'; });
            same = !plain || all.back() == QLatin1String(ansi);
        }
        LocalFree(wide);
        if (same)
            return all;
        all.clear();
    }
#endif
    for (int i = 0; i < argc; ++i)
        all.append(QString::fromLocal8Bit(argv[i]));
    return all;
}

} // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) : argv_(argv), dash_(argc), all_(unicodeArguments(argc, argv))
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            dash_ = i;
            break;
        }
    }
    qtArgv_.assign(argv, argv + dash_);
    qtArgv_.push_back(nullptr);
    qtArgc_ = dash_;
}

bool ProgramArguments::asksForHelpOrVersion() const
{
    for (int i = 1; i < dash_; ++i) {
        const QString& arg = all_.at(i);
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (arg == QLatin1String(option))
                return true;
        }
    }
    return false;
}

std::vector<int> ProgramArguments::parserIndexes() const
{
    std::vector<int> indexes;
    // The application object removes its options from the array it was given;
    // each pointer left still names its place on the original command line.
    for (int i = 0; i < qtArgc_; ++i) {
        for (int j = 0; j < dash_; ++j) {
            if (qtArgv_[std::size_t(i)] == argv_[j]) {
                indexes.push_back(j);
                break;
            }
        }
    }
    for (int i = dash_; i < int(all_.size()); ++i)
        indexes.push_back(i);
    return indexes;
}

QStringList ProgramArguments::forParser() const
{
    QStringList list;
    for (const int i : parserIndexes())
        list.append(all_.at(i));
    return list;
}

std::vector<std::filesystem::path> ProgramArguments::nativePaths(const QStringList& positional) const
{
    // The positional arguments stand in the parser's list in their order.
    const std::vector<int> indexes = parserIndexes();
    std::vector<std::filesystem::path> paths;
    std::size_t next = 1;
    for (const QString& argument : positional) {
        while (next < indexes.size() && all_.at(indexes[next]) != argument)
            ++next;
        if (next == indexes.size()) {
            paths.emplace_back(argument.toStdU16String());
            continue;
        }
#ifdef Q_OS_WIN
        paths.emplace_back(argument.toStdWString());
#else
        paths.emplace_back(std::string(argv_[indexes[next]]));
#endif
        ++next;
    }
    return paths;
}

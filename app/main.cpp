#include "fonts.h"
#include "frmmain.h"
#include "programarguments.h"
#include "shownname.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <vector>

namespace {

// The texts QCommandLineParser writes into --help and its error messages.
// Qt's own catalogues lack some of them in some languages ("Displays help on
// commandline options." among others), so ours carry them all, in Qt's
// context: Qt's own translation, installed after ours, is asked first, and
// ours fills what it lacks.
[[maybe_unused]] constexpr const char* QtParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

void describeArguments(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Edits the map-texture table of the game's executable."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QString file = QCoreApplication::translate("main", "file", "the argument's name in the --help text");
    parser.addPositionalArgument(file, QCoreApplication::translate("main", "The game executable to open."),
                                 u'[' + file + u']');
}

// The parser quotes an unknown option in its message as it was given: the
// options before "--" are handed over with their control and direction
// characters escaped, so that the message cannot act on the terminal. None of
// the program's own options holds one, so no option that is known changes;
// the program's name and the files are left as they are.
QStringList escapedOptions(QStringList list)
{
    for (qsizetype i = 1; i < list.size() && list[i] != u"--"; ++i) {
        if (list[i].startsWith(u'-'))
            list[i] = shownName(list[i]);
    }
    return list;
}

// Prints the help or the version and ends the program. The application
// object is a window one, so that it takes Qt's window options (-platform,
// -style, ...) off the command line and --help-all lists them, but on a
// platform that needs no display (offscreen; on Windows its own, the one the
// program ships): this works on a console with no window system at all.
[[noreturn]] void answerHelpOrVersion(ProgramArguments& arguments)
{
    std::vector<char*> qtArgs(arguments.qtArgv(), arguments.qtArgv() + arguments.qtArgc());
    static char platformOption[] = "-platform";
#ifdef Q_OS_WIN
    static char noDisplayPlatform[] = "windows";
#else
    static char noDisplayPlatform[] = "offscreen";
#endif
    // The last -platform wins over any given before it and over
    // QT_QPA_PLATFORM, which may name a platform this system lacks.
    qtArgs.push_back(platformOption);
    qtArgs.push_back(noDisplayPlatform);
    int qtArgc = int(qtArgs.size());
    qtArgs.push_back(nullptr);
    QApplication core(qtArgc, qtArgs.data());
    // What the application object left, for the parser below.
    arguments.qtArgc() = 0;
    for (int i = 0; i < qtArgc; ++i) {
        if (qtArgs[std::size_t(i)] != platformOption && qtArgs[std::size_t(i)] != noDisplayPlatform)
            arguments.qtArgv()[arguments.qtArgc()++] = qtArgs[std::size_t(i)];
    }
    arguments.qtArgv()[arguments.qtArgc()] = nullptr;
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    installTranslations(core);
    QCommandLineParser parser;
    describeArguments(parser);
    // Other options beside --help are not judged here: the help is answered.
    const QStringList list = escapedOptions(arguments.forParser());
    parser.parse(list);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(list); // the help with Qt's own options, which only process() prints
    parser.showHelp(0);
}

} // namespace

int main(int argc, char* argv[])
{
    ProgramArguments arguments(argc, argv);
    if (arguments.asksForHelpOrVersion())
        answerHelpOrVersion(arguments);

    QApplication app(arguments.qtArgc(), arguments.qtArgv());
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Before the first window and the help text: both speak the user's language.
    installTranslations(app);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.torvane"));
    // The windows end the program themselves (End, the close boxes); hiding
    // the main window for the version chooser must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    useClassicApplicationFont();

    QCommandLineParser parser;
    describeArguments(parser);
    parser.process(escapedOptions(arguments.forParser()));

    frmMain window;
    window.show();
    window.openAtStart(arguments.nativePaths(parser.positionalArguments()));
    return app.exec();
}

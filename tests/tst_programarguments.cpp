#include "programarguments.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QProcess>
#include <QTest>

#include <cstring>
#include <vector>

// The program's command line: what reaches Qt, what is a file name, and the
// help and version answered with no display at all.
namespace {

// The built program, or where a test run copied it (scripts/windows).
QString appProgram()
{
    const QString dir = qEnvironmentVariable("TORVANE_TEST_APP_DIR");
    return dir.isEmpty() ? QStringLiteral(TORVANE_APP) : dir + QStringLiteral("/torvane.exe");
}

// An argv of the program's own, kept alive for as long as the application
// object that edits it.
class Argv {
public:
    explicit Argv(const QStringList& args)
    {
        for (const QString& arg : args)
            storage_.push_back(arg.toLocal8Bit());
        for (QByteArray& arg : storage_)
            pointers_.push_back(arg.data());
        pointers_.push_back(nullptr);
    }
    int count() const { return int(storage_.size()); }
    char** data() { return pointers_.data(); }

private:
    std::vector<QByteArray> storage_;
    std::vector<char*> pointers_;
};

} // namespace

class tst_ProgramArguments : public QObject {
    Q_OBJECT
private slots:
    void qtOptionsEndAtTheDoubleDash_data();
    void qtOptionsEndAtTheDoubleDash();
    void namesKeepTheirBytes();
    void helpAndVersionAreFound_data();
    void helpAndVersionAreFound();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void usageErrorsAreEscaped_data();
    void usageErrorsAreEscaped();
};

// clang-format off
void tst_ProgramArguments::qtOptionsEndAtTheDoubleDash_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("a file") << QStringList{"torvane", "game.exe"} << false << QStringList{"game.exe"};
    QTest::newRow("a file named like Qt's option after --") << QStringList{"torvane", "--", "-reverse"} << false << QStringList{"-reverse"};
    QTest::newRow("-- -- names a file --") << QStringList{"torvane", "--", "--"} << false << QStringList{"--"};
    // Last: Qt keeps a layout direction it was once given for the rest of the process.
    QTest::newRow("Qt's option before --") << QStringList{"torvane", "-reverse", "game.exe"} << true << QStringList{"game.exe"};
    QTest::newRow("Qt's option before, a file after") << QStringList{"torvane", "-reverse", "--", "-style"} << true << QStringList{"-style"};
}
// clang-format on

// The application object sees only what stands before "--".
void tst_ProgramArguments::qtOptionsEndAtTheDoubleDash()
{
    QFETCH(QStringList, args);
    QFETCH(bool, reversed);
    // The rows' own application objects: no display needed (and none under wine).
    args.insert(1, QStringLiteral("-platform"));
    args.insert(2, QStringLiteral("offscreen"));
    Argv argv(args);
    ProgramArguments arguments(argv.count(), argv.data());
    QApplication app(arguments.qtArgc(), arguments.qtArgv());
#ifndef Q_OS_WIN
    // Under wine the direction stayed left to right whatever the arguments;
    // the files after "--" below are the check there.
    QCOMPARE(QApplication::layoutDirection() == Qt::RightToLeft, reversed);
#else
    Q_UNUSED(reversed);
#endif

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QString());
    QVERIFY2(parser.parse(arguments.forParser()), qPrintable(parser.errorText()));
    QTEST(parser.positionalArguments(), "files");
    QVERIFY(!arguments.asksForHelpOrVersion());
    QStringList native;
    for (const std::filesystem::path& path : arguments.nativePaths(parser.positionalArguments()))
        native.append(QString::fromStdU16String(path.u16string()));
    QTEST(native, "files");
}

// A name that is not valid UTF-8 reaches the window as the bytes the system
// gave, not as the text it decodes to; two such names stay apart.
void tst_ProgramArguments::namesKeepTheirBytes()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hands wide characters; its argv is checked in qtOptionsEndAtTheDoubleDash");
#else
    std::string first = "game\xff.exe", second = "game\xfe.exe", program = "torvane", dash = "--";
    std::vector<char*> argv{program.data(), first.data(), dash.data(), second.data(), nullptr};
    ProgramArguments arguments(4, argv.data());
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), QString());
    QVERIFY(parser.parse(arguments.forParser()));
    const std::vector<std::filesystem::path> paths = arguments.nativePaths(parser.positionalArguments());
    QCOMPARE(paths.size(), std::size_t(2));
    QCOMPARE(paths[0].native(), first);
    QCOMPARE(paths[1].native(), second);
#endif
}

// clang-format off
void tst_ProgramArguments::helpAndVersionAreFound_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("asks");
    QTest::newRow("--help") << QStringList{"torvane", "--help"} << true;
    QTest::newRow("-h after a file") << QStringList{"torvane", "game.exe", "-h"} << true;
    QTest::newRow("--version") << QStringList{"torvane", "--version"} << true;
    QTest::newRow("-v") << QStringList{"torvane", "-v"} << true;
    QTest::newRow("a file named --help after --") << QStringList{"torvane", "--", "--help"} << false;
    QTest::newRow("no options") << QStringList{"torvane"} << false;
}
// clang-format on

void tst_ProgramArguments::helpAndVersionAreFound()
{
    QFETCH(QStringList, args);
    Argv argv(args);
    const ProgramArguments arguments(argv.count(), argv.data());
    QTEST(arguments.asksForHelpOrVersion(), "asks");
}

// clang-format off
void tst_ProgramArguments::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("out"); // a part of standard output
    QTest::newRow("--help") << QStringList{"--help"} << "" << "Usage: ";
    QTest::newRow("--help names its argument") << QStringList{"--help"} << "" << " [file]";
    QTest::newRow("--help in German names its argument in German") << QStringList{"--help"} << "de" << " [Datei]";
    // Where Qt's catalogue has a line too, the program's own wording wins.
    QTest::newRow("--help in German in the program's words") << QStringList{"--help"} << "de" << "Zeigt die Hilfe zu den Befehlszeilenoptionen an.";
    // Qt's own catalogues lack these lines in some languages; the program's carry them.
    QTest::newRow("--help in Spanish describes -h in Spanish") << QStringList{"--help"} << "es" << "Muestra la ayuda sobre las opciones";
    QTest::newRow("--help in French describes -h in French") << QStringList{"--help"} << "fr" << "Afficher l'aide sur les options";
    QTest::newRow("--help in Italian describes -h in Italian") << QStringList{"--help"} << "it" << "Mostra la guida alle opzioni";
    QTest::newRow("--help in Polish describes -h in Polish") << QStringList{"--help"} << "pl" << "Wy\u015bwietla pomoc dotycz\u0105c\u0105 opcji";
    QTest::newRow("--help in French describes --help-all in French") << QStringList{"--help"} << "fr" << "options propres \u00e0 Qt";
    QTest::newRow("--version") << QStringList{"--version"} << "" << " " TORVANE_VERSION;
    QTest::newRow("--help-all lists the window options") << QStringList{"--help-all"} << "" << "--qwindowtitle <title>";
    QTest::newRow("--help-all after a window option") << QStringList{"-reverse", "--help-all"} << "" << "--platform <";
    QTest::newRow("--help-all before a window option and its value") << QStringList{"--help-all", "-platform", "offscreen"} << "" << "--reverse ";
}
// clang-format on

// No display and a platform that needs one: the answer comes all the same,
// before anything reaches for the window system.
void tst_ProgramArguments::helpAndVersionNeedNoDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(QString, language);
    QFETCH(QString, out);
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!language.isEmpty()) {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's settings, not the environment");
#endif
        env.insert(QStringLiteral("LANGUAGE"), language);
    }
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    app.setProcessEnvironment(env);
    app.start(appProgram(), options);
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const QString stdOut = QString::fromLocal8Bit(app.readAllStandardOutput());
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    const QString stdErr = QString::fromLocal8Bit(app.readAllStandardError());
    QVERIFY2(!stdErr.contains(QStringLiteral("Unknown option")), qPrintable(stdErr));
}

// clang-format off
void tst_ProgramArguments::usageErrorsAreEscaped_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("err"); // a part of standard error
    QTest::newRow("unknown option") << QStringList{"--all"} << "Unknown option 'all'.";
    QTest::newRow("unknown option with an escape sequence") << QStringList{"--x\x1b]0;t\x07"} << "Unknown option 'x\\x1B]0;t\\x07'.";
    QTest::newRow("unknown option with a line break and a direction override") << QStringList{"--a\nb\u202ec"} << "Unknown option 'a\\x0Ab\\u202Ec'.";
    QTest::newRow("unknown short options with an escape") << QStringList{"-\x1b"} << "Unknown options: \\, x, 1, B.";
    QTest::newRow("--help-all with an unknown option") << QStringList{"--help-all", "--\x1b[2J"} << "Unknown option '\\x1B[2J'.";
}
// clang-format on

// The window program's usage errors reach the terminal with control and
// direction characters escaped, as torvane-cli's do.
void tst_ProgramArguments::usageErrorsAreEscaped()
{
    QFETCH(QStringList, options);
    QFETCH(QString, err);
#ifdef Q_OS_WIN
    QSKIP("The window program shows its usage errors in a message box on Windows");
#endif
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    app.setProcessEnvironment(env);
    app.start(appProgram(), options);
    QVERIFY(app.waitForFinished(60000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 1);
    const QByteArray stdErr = app.readAllStandardError();
    QVERIFY2(stdErr.contains(err.toUtf8()), stdErr.constData());
    for (const char c : stdErr)
        QVERIFY2(c == '\n' || static_cast<unsigned char>(c) >= 0x20, stdErr.constData());
    QVERIFY2(!stdErr.contains("\u202e"), stdErr.constData());
}

// The test makes its application objects itself, one a row. A run under
// wine (scripts/windows) hands every program that makes one "-platform
// offscreen", which is not the test's option.
int main(int argc, char* argv[])
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 && i + 1 < argc)
            ++i;
        else
            args.push_back(argv[i]);
    }
    tst_ProgramArguments test;
    return QTest::qExec(&test, int(args.size()), args.data());
}
#include "tst_programarguments.moc"

#include "frmmain.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    // Before the first window and the help text: both speak the user's language.
    installTranslations(app);
    // Lets a Wayland desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.torvane"));
    // The windows end the program themselves (End, the close boxes); hiding
    // the main window for the version chooser must not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "Edits the map-texture table of the game's executable."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QCoreApplication::translate("main", "The game executable to open."),
                                    QStringLiteral("[file]"));
    arguments.process(app);

    frmMain window;
    window.show();
    window.openAtStart(arguments.positionalArguments());
    return app.exec();
}

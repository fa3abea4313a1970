#include "frmmain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The windows end the program themselves (End, the close boxes); hiding
    // the main window for the version chooser must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    frmMain window;
    window.show();
    return app.exec();
}

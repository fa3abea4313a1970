#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Torvane v 1.0.4"));
    window.resize(990, 382);
    window.show();
    return app.exec();
}

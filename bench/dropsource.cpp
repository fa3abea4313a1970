// Drags one file onto whatever window the pointer is released over, for
// scripts that drive the program under Xvfb: xdotool presses the mouse on
// this window, moves and releases it over the target.
//
// usage: dropsource FILE

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace {

class DragSource : public QLabel {
public:
    explicit DragSource(QString path) : QLabel(QStringLiteral("drag me")), path_(std::move(path))
    {
        setWindowTitle(QStringLiteral("dropsource"));
        resize(100, 100);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path_)});
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        // The target fetches the data after the drop; stay until it has.
        QTimer::singleShot(std::chrono::seconds(3), qApp, &QCoreApplication::quit);
    }

private:
    QString path_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(0, 0);
    source.show();
    return app.exec();
}

// Start-up cost of the main window: build it and show it off-screen up to its
// first painted frame, beside a bare QMainWindow with the same stock controls.

#include "qtbenchmain.h"
#include "frmmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QSpinBox>

#include <memory>

namespace {

// The folder the build names; the bare window loads Maps/Europe.jpg from it and frmMain is given
// the same folder through its seams.
const QString AppFolder = QStringLiteral(TORVANE_APP_DIR);

// Sees the first paint of any widget of one window. The drop target hides
// the client area at start, so the window itself may never get a paint event.
class PaintWatch : public QObject {
public:
    // The filter is installed on the whole application, not on the window, because the first paint
    // may reach only a child widget; the destructor removes it so that a finished watch sees no
    // later events.
    explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    // Always returns false, so every event still reaches its widget; only a paint of a widget
    // whose top-level window is the watched one sets the flag.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted = true;
        return false;
    }

private:
    QWidget* window_;
};

void showUntilPainted(QMainWindow& window)
{
    PaintWatch watch(&window);
    window.show();
    // The five-second guard ends the wait for a window that never paints, so one iteration cannot
    // hang the run.
    QElapsedTimer guard;
    guard.start();
    while (!watch.painted && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Stock controls at the main window's sizes: the 990 x 382 client area, both menus, a list, the
// texture frame, twenty label, edit and spin box rows, the map picture and the splash laid over
// everything.
std::unique_ptr<QMainWindow> bareWindow()
{
    auto window = std::make_unique<QMainWindow>();
    auto* client = new QWidget(window.get());
    client->setFixedSize(990, 382);
    window->setCentralWidget(client);
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("Load New Exe?"));
    menu->addAction(QStringLiteral("Save"));
    menu->addAction(QStringLiteral("End"));
    window->menuBar()->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("Credits"));
    auto* list = new QListWidget(client);
    list->setGeometry(8, 8, 177, 264);
    auto* frame = new QGroupBox(QStringLiteral("MAP TEXTURE"), client);
    frame->setGeometry(536, 16, 129, 201);
    new QLabel(QStringLiteral("0 = Europe\n1 = Africa"), frame);
    for (int i = 0; i < 20; ++i) {
        // Slots 0 to 10 fill the column at x 200, slots 11 to 19 the one at x 352; slot 13 lands
        // at x 352, top 8 + 24 * 2 = 56.
        const int x = i <= 10 ? 200 : 352, top = 8 + 24 * (i <= 10 ? i : i - 11);
        (new QLabel(QStringLiteral("Slot %1").arg(i), client))->move(x, top);
        (new QLineEdit(client))->setGeometry(x + 72, top, 49, 13);
        (new QSpinBox(client))->setGeometry(x + 128, top, 17, 17);
    }
    auto* picture = new QLabel(client);
    picture->setPixmap(QPixmap(AppFolder + QStringLiteral("/Maps/Europe.jpg")));
    picture->move(672, 8);
    auto* splash = new QLabel(client);
    splash->setPixmap(QPixmap(QStringLiteral(":/art/splash.png")));
    splash->setGeometry(0, 0, 993, 385);
    return window;
}

template <typename Make>
void showFirstFrame(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = make();
        showUntilPainted(*window);
        // Destroying the window and running the events it leaves behind happen with the clock
        // paused, so only building and the first frame are timed.
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_BareMainWindow(benchmark::State& state) { showFirstFrame(state, bareWindow); }

void BM_frmMain(benchmark::State& state)
{
    showFirstFrame(state, [] { return std::make_unique<frmMain>(frmMainSeams{AppFolder, nullptr, [] {}}); });
}

BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);
// Milliseconds, since each iteration builds a whole window and waits for a painted frame.
BENCHMARK(BM_frmMain)->Unit(benchmark::kMillisecond);

} // namespace

TORVANE_QT_BENCHMARK_MAIN()

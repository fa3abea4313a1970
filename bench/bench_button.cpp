// Cost of one full redraw of the button face, beside a face painted with
// QPainter alone, for comparison.

#include "qtbenchmain.h"
#include "button_xp.h"
#include "storedbuttons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program's buttons: 105 x 25, style 3, caption, no picture.
void BM_RefreshRounded105x25(benchmark::State& state)
{
    QWidget window;
    Button_XP button(&window);
    button.resize(105, 25);
    button.ReadProperties(storedButtonSettings(StoredButton::Zapisz));
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(button.faceImage().constBits());
    }
}
BENCHMARK(BM_RefreshRounded105x25);

// The same without a caption: what the face itself costs.
void BM_RefreshRounded105x25NoCaption(benchmark::State& state)
{
    QWidget window;
    Button_XP button(&window);
    button.resize(105, 25);
    button.ReadProperties(storedButtonSettings(StoredButton::Zapisz));
    button.setCaption(QString());
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(button.faceImage().constBits());
    }
}
BENCHMARK(BM_RefreshRounded105x25NoCaption);

// A large highlight button with a 32 x 32 masked picture, hovered: the
// picture is lifted and drawn with its shadow.
void BM_RefreshHighlight200x80PictureHovered(benchmark::State& state)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.fillRect(QRect(2, 2, 28, 28), QColor(40, 110, 200));
    p.end();

    QWidget window;
    Button_XP button(&window);
    button.InitProperties();
    button.resize(200, 80);
    button.setButtonStyle(Button_XP::Highlight);
    button.setCaption(QStringLiteral("Save"));
    button.setPicture(std::make_shared<const StdPicture>(StdPicture::bitmap(image)));
    button.setInteractionState(false, false, true);
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(button.faceImage().constBits());
    }
}
BENCHMARK(BM_RefreshHighlight200x80PictureHovered);

// The reference: a 105 x 25 face with QPainter alone, 25 one-pixel lines of a
// gradient, a frame and the caption.
void BM_QPainterFace105x25(benchmark::State& state)
{
    QImage face(105, 25, QImage::Format_RGB32);
    QWidget window;
    Button_XP fontSource(&window);
    fontSource.ReadProperties(storedButtonSettings(StoredButton::Zapisz));
    const QFont font = fontSource.font();
    for (auto _ : state) {
        QPainter p(&face);
        for (int i = 0; i < 25; ++i) {
            p.setPen(QColor(247 - i, 247 - i, 249 - i));
            p.drawLine(0, i, 104, i);
        }
        p.setPen(QColor(64, 64, 64));
        p.drawRect(0, 0, 104, 24);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(4, 4, 97, 17), Qt::AlignCenter | Qt::TextShowMnemonic, QStringLiteral("Save"));
        p.end();
        benchmark::DoNotOptimize(face.constBits());
    }
}
BENCHMARK(BM_QPainterFace105x25);

} // namespace

TORVANE_QT_BENCHMARK_MAIN()

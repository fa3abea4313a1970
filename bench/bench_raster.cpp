// Cost of the raster primitives a button face is made of, beside the same
// face drawn with QPainter.
#include "raster.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace raster;

namespace {

// The size of the program's buttons, as in the button benchmarks.
constexpr int FaceWidth = 105;
constexpr int FaceHeight = 25;

void faceLines(Surface& face)
{
    for (int i = 1; i <= FaceHeight; ++i)
        drawLine(face, 0, i, FaceWidth, i, Colour::rgb(248 - i, 248 - i, 250 - i));
    frameRect(face, face.rect(), Colour::rgb(113, 111, 100));
    setPixel(face, 1, 1, Colour::rgb(113, 111, 100));
    setPixel(face, FaceWidth - 2, FaceHeight - 2, Colour::rgb(113, 111, 100));
}

void BM_RasterFaceLines(benchmark::State& state)
{
    Surface face(FaceWidth, FaceHeight);
    for (auto _ : state) {
        faceLines(face);
        benchmark::DoNotOptimize(face.image().constBits());
    }
}
BENCHMARK(BM_RasterFaceLines);

// The same face through QPainter: the lines end at x 104 and the frame is drawn at width and
// height minus one, because QPainter's drawRect takes the rectangle's last pixel rather than its
// size.
void BM_QPainterFaceLines(benchmark::State& state)
{
    QImage image(FaceWidth, FaceHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 1; i <= FaceHeight; ++i) {
            painter.setPen(QColor(248 - i, 248 - i, 250 - i));
            painter.drawLine(0, i, FaceWidth - 1, i);
        }
        painter.setPen(QColor(100, 111, 113));
        painter.drawRect(0, 0, FaceWidth - 1, FaceHeight - 1);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QPainterFaceLines);

// Two calls per iteration, as a caption is drawn: the first, with TextCalcRect, measures the text
// into the rectangle, and the second draws it into what was measured.
void BM_RasterCaption(benchmark::State& state)
{
    Surface face(FaceWidth, FaceHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    face.setFont(font);
    DrawTextParams params{20, 1, 1, 1, 0};
    const QString caption = QStringLiteral("&Save");
    for (auto _ : state) {
        // Built afresh in each iteration, so every iteration starts from the same rectangle
        // whatever the measuring call left in it.
        Rect measured{4, 4, FaceWidth - 4, FaceHeight - 4};
        drawTextEx(face, caption, measured, TextCalcRect | TextWordBreak | TextCenter | TextVCenter, &params);
        drawTextEx(face, caption, measured, TextWordBreak | TextCenter | TextVCenter, &params);
        benchmark::DoNotOptimize(face.image().constBits());
    }
}
BENCHMARK(BM_RasterCaption);

// The measuring call of BM_RasterCaption alone, so the gap between the two results is the cost of
// drawing the text.
void BM_RasterCaptionMeasure(benchmark::State& state)
{
    Surface face(FaceWidth, FaceHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    face.setFont(font);
    DrawTextParams params{20, 1, 1, 1, 0};
    const QString caption = QStringLiteral("&Save");
    for (auto _ : state) {
        Rect measured{4, 4, FaceWidth - 4, FaceHeight - 4};
        benchmark::DoNotOptimize(
            drawTextEx(face, caption, measured, TextCalcRect | TextWordBreak | TextCenter | TextVCenter, &params));
    }
}
BENCHMARK(BM_RasterCaptionMeasure);

// The four work surfaces are created inside the loop, so their allocation is part of each measured
// iteration.
void BM_MaskedPicture32(benchmark::State& state)
{
    Surface face(200, 80);
    Surface picture(32, 32);
    fillRect(picture, {8, 8, 24, 24}, Colour::rgb(200, 40, 40));
    for (auto _ : state) {
        Surface mask(32, 32, Surface::Kind::Monochrome);
        Surface inverse(32, 32, Surface::Kind::Monochrome);
        Surface background = Surface::compatibleWith(face, 32, 32);
        Surface foreground = Surface::compatibleWith(face, 32, 32);
        // Black is the picture's background colour for the copy into the monochrome mask; the
        // inverse mask follows from it, the face area under the picture is ANDed with the mask,
        // the picture with the inverse, and the two are combined by XOR before going back to the
        // face at (80, 20).
        picture.setBkColor(Black);
        bitBlt(mask, 0, 0, 32, 32, picture, 0, 0, Rop::SrcCopy);
        bitBlt(inverse, 0, 0, 32, 32, mask, 0, 0, Rop::NotSrcCopy);
        bitBlt(background, 0, 0, 32, 32, face, 80, 20, Rop::SrcCopy);
        bitBlt(background, 0, 0, 32, 32, mask, 0, 0, Rop::SrcAnd);
        bitBlt(foreground, 0, 0, 32, 32, picture, 0, 0, Rop::SrcCopy);
        bitBlt(foreground, 0, 0, 32, 32, inverse, 0, 0, Rop::SrcAnd);
        bitBlt(background, 0, 0, 32, 32, foreground, 0, 0, Rop::SrcInvert);
        bitBlt(face, 80, 20, 32, 32, background, 0, 0, Rop::SrcCopy);
        benchmark::DoNotOptimize(face.image().constBits());
    }
}
BENCHMARK(BM_MaskedPicture32);

} // namespace

int main(int argc, char** argv)
{
    // Off-screen unless the environment already names a platform, so the benchmark runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts need it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#pragma once

#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QSize>
#include <QString>

// A paint device that draws nothing and notes every text drawn on it: where
// it starts, what it says and the pen it was written with. A style or a
// delegate paints onto it to tell which colour it writes an item's text in,
// or where each piece of text goes.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        int x; // logical pixels from the device's left edge
        QString text;
        QColor colour;
    };

    explicit TextRecorder(QSize size = QSize(1000, 1000));

    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<Text>& texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        QList<Text> texts;

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override;
        void drawTextItem(const QPointF& p, const QTextItem& item) override;
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

    private:
        QPen pen_;
    };

    mutable Engine engine_;
    QSize size_;
};
